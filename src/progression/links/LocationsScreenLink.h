#pragma once
// What progression may ask of the locations screen: to scroll to a location. The screen stands here while it exists.

/// The locations screen as the location novelty marker sees it.
class LocationsScreenLink {
public:
    virtual ~LocationsScreenLink() {
        if (s_current == this) s_current = nullptr;
    }
    /// Scrolls to the location at this position of the balance tables' locations.
    virtual void SetCurrentLocation(int locationIndex) = 0;
    /// The locations screen in the scene, or none.
    static LocationsScreenLink* Current() { return s_current; }

protected:
    void Register() { s_current = this; }

private:
    static inline LocationsScreenLink* s_current = nullptr;
};
