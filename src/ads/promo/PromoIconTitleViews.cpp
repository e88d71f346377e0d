/*
 * Makes and destroys the icon-and-title views for callers that own the list. The content goes to
 * whichever view manager is registered at that moment, so the view is instantiated before the
 * manager is looked up.
 */
#include "ads/promo/PromoIconTitleViews.h"

#include "ads/promo/PromoteViewManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/system/Log.h"

namespace PromoIconTitleViews {

void Show(SceneObject* templ, SceneObject* parent, const std::string& content, std::vector<Ref<SceneObject>>& views) {
    if (!templ) {
        Log::Info("Obj is null !!");
        return;
    }
    if (content.empty()) {
        Log::Info("adcontent is null data");
        return;
    }
    views.emplace_back(SceneObject::Instantiate(*templ, parent));
    if (PromoteViewManager* manager = PromoteViewManager::Instances.Get()) manager->ParsingCallback(content);
}

void RemoveAll(std::vector<Ref<SceneObject>>& views) {
    if (views.empty()) {
        Log::Info("objList is null!!!");
        return;
    }
    // References whose view is already gone are skipped; clearing the list makes a repeated call
    // end at the empty check.
    for (Ref<SceneObject>& view : views)
        if (view) SceneObject::Destroy(view.Get());
    views.clear();
}

}  // namespace PromoIconTitleViews
