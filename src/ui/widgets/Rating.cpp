/*
 * Spreads one rating over a row of images, each drawn in the way its type allows.
 */
#include "ui/widgets/Rating.h"

#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"

#include <algorithm>

void Rating::Describe(::Type<Rating>& type) {
    type.Base<Component>()
        .Field("m_ratingImages", &Rating::m_ratingImages)
        .Field("m_onIcon", &Rating::m_onIcon)
        .Field("m_offIcon", &Rating::m_offIcon)
        .Field("m_onColor", &Rating::m_onColor)
        .Field("m_offColor", &Rating::m_offColor);
}

void Rating::SetRating(float rating) {
    m_rating = rating;
    for (size_t i = 0; i < m_ratingImages.size(); ++i) {
        Graphic* image = m_ratingImages[i].Get();
        // An empty slot still uses up its index, so the stars after it keep their share.
        if (!image) continue;
        // A rating of 3.5 gives 1 for stars 0 to 2, 0.5 for star 3 and 0 for star 4.
        const float c = std::clamp(rating - static_cast<float>(i), 0.0f, 1.0f);
        // An image that is not of the Filled type goes on to the tests below.
        if (auto* filled = dynamic_cast<UiImage*>(image); filled && filled->type == ImageType::Filled) {
            filled->SetFillAmount(c);
        } else if (auto* icon = dynamic_cast<Icon*>(image)) {
            icon->SetIcon(c >= 0.5f ? m_onIcon : m_offIcon);
            icon->color = c >= 0.5f ? m_onColor : m_offColor;
        } else {
            image->SetEnabled(c >= 0.5f);
        }
    }
}
