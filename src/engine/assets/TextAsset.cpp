/*
 * Registers the text with the type description under the name m_text.
 */
#include "engine/assets/TextAsset.h"

#include "engine/scene/Type.h"

void TextAsset::Describe(Type<TextAsset>& type) {
    type.Field("m_text", &TextAsset::m_text);
}
