/*
 * Fills each of the five markers with the default name and colour that SettingsKeys holds for its
 * index.
 */
#include "model/MarkerList.h"

#include "storage/SettingsKeys.h"

MarkerList::MarkerList() {
    for (int i = 0; i < Count; ++i)
        m_markers[i] = defaultMarker(i);
}

MarkerList::Marker MarkerList::defaultMarker(int index) {
    // This keeps the array size equal to the number of marker keys.
    static_assert(Count == SettingsKeys::MarkerCount);
    return {SettingsKeys::defaultText(SettingsKeys::markerNameKey(index)),
            SettingsKeys::defaultInteger(SettingsKeys::markerColorKey(index))};
}
