// The application's default key mappings: one or more keys for every input action the states bind,
// and the keys of the first-person move axes, added to the project's input settings.
#pragma once

class UInputSettings;

namespace BFDefaultKeyMappings
{
// Adds every mapping of the table that the settings do not hold yet.
void AddTo(UInputSettings& Settings);
}
