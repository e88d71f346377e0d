#pragma once
// A row of star images showing a rating.

#include "engine/scene/Component.h"

#include <string>
#include <vector>

class Graphic;

/// For star i (from 0), c = clamp(rating - i, 0, 1): a filled image is filled to c; an icon star shows its full
/// glyph and colour when c is at least one half and its outline otherwise; any other image shows at one half.
class Rating : public Component {
public:
    static void Describe(::Type<Rating>& type);

    void SetRating(float rating);
    void SetRatingNormalized(float fraction) { SetRating(static_cast<float>(m_ratingImages.size()) * fraction); }
    float Value() const { return m_rating; }
    int StarsCount() const { return static_cast<int>(m_ratingImages.size()); }

    std::vector<Ref<Graphic>> m_ratingImages;
    std::string m_onIcon = "star";
    std::string m_offIcon = "star-outline";
    Color m_onColor{0.94f, 0.49f, 0.43f, 1};
    Color m_offColor{0.85f, 0.8f, 0.9f, 1};

private:
    float m_rating = 0;
};
