#pragma once
// Text assets: the raw text of a file such as a language file, read by whoever knows its format.

#include "engine/scene/Object.h"

#include <string>

template <typename T>
class Type;

/// The whole text of one file, shared like any other asset.
class TextAsset : public Object {
public:
    static void Describe(Type<TextAsset>& type);
    TextAsset() = default;
    explicit TextAsset(std::string text) : m_text(std::move(text)) {}

    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};
