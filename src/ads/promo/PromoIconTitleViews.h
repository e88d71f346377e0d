#pragma once
// The icon-and-title promotion views that the promotion listener and the SDK's test component make.

#include "engine/scene/Ref.h"

#include <string>
#include <vector>

class SceneObject;

namespace PromoIconTitleViews {

/// Makes a view from `templ` under `parent` (a root of its own when none), adds it to `views` and hands the
/// fetched `content` to the view manager; without a template or without content it only says so in the log.
void Show(SceneObject* templ, SceneObject* parent, const std::string& content, std::vector<Ref<SceneObject>>& views);
/// Destroys the views made so far; with none it only says so in the log.
void RemoveAll(std::vector<Ref<SceneObject>>& views);

}  // namespace PromoIconTitleViews
