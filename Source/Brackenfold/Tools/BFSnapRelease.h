// BFSnapRelease: letting the tools manager's snap registry go of objects before they leave. The
// registry keys its entries by the snapped objects without keeping them alive, so an object taken
// off the canvas (an inference point) must leave it first, or the next snap update reads it after
// it was collected.
#pragma once

class UBFBaseDataObject;
class UBFToolsManagerComponent;

namespace BFSnapRelease
{
// Every registered segment and point of the object is unsnapped and leaves the registry.
void ReleaseObject(UBFToolsManagerComponent* Tools, UBFBaseDataObject* Object);
// The same for every registered object that is marked as garbage (discarded, not yet collected).
void ReleaseGarbage(UBFToolsManagerComponent* Tools);
// Every registered object, as before the project is replaced by a history entry.
void ReleaseAll(UBFToolsManagerComponent* Tools);
}
