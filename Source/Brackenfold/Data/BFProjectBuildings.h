// The project's new building: the building with its calculated data, one key plan and one level on
// it, made and registered together.
#pragma once

class UObject;
class UBFBuildingData;
class UBFProjectData;

namespace BFProjectBuildings
{
// A new building in Outer with its calculated data, one key plan and one level on it (both
// unnamed), all registered in the project; the caller stamps its creation time, lists and binds it.
UBFBuildingData* CreateBuildingData(UBFProjectData& Project, UObject* Outer);
}
