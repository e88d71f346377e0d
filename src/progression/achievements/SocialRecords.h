#pragma once
// What the game flow does with the achievements and boards besides making them: names them to the platform and
// writes their records at the profile's save points.

namespace Social {

/// Gives the platform the words of its screens and each element's translated title and description
/// ("Achievement.<id>.Title"...).
void DescribeElementsToPlatform();
/// Writes every achievement's and board's record into the preference store; the profile flushes it.
void SaveRecords();

}  // namespace Social
