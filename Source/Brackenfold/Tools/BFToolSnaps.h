// BFToolSnaps: letting go of the snaps the tools manager holds for an object of the last trace,
// before the tool takes the object away.
#pragma once

class UBFBaseDataObject;
class UBFTool;

namespace BFToolSnaps
{
void Release(const UBFTool& Tool, UBFBaseDataObject* Object);
}
