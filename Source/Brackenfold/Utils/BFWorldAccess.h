// BFWorldAccess: the data owner and the project of the world an object lives in, through the
// world's first player controller.
#pragma once

class UBFDataOwner;
class UBFProjectData;
class UObject;

namespace BFWorldAccess
{
// Null without a world, without a player controller of the application's class, or without its
// data owner.
UBFDataOwner* GetDataOwner(const UObject* WorldContext);
// The data owner's current project; null where GetDataOwner is.
UBFProjectData* GetProjectData(const UObject* WorldContext);
}
