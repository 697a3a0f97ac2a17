/*
 * Collects the active snap segments and points and removes, through the tools manager, those whose
 * owner passes a test. The public functions share one template and supply the test: a given
 * object, any owner, or an owner that is no longer valid. Nothing happens without a tools manager
 * or when no snaps are handed out.
 */
#include "Source/Brackenfold/Tools/BFSnapRelease.h"

#include "Platform/Object/Casts.h"
#include "Source/Brackenfold/Components/BFToolsManagerComponent.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/Interfaces/BFSnappableData.h"

#include <vector>

namespace
{
template <typename ShouldRelease>
void Release(UBFToolsManagerComponent* Tools, ShouldRelease&& Matches)
{
	// Local lists, so removing entries from the registry does not disturb the loops.
	std::vector<FBFSnappableLineSegment> Segments;
	std::vector<FBFSnappablePoint> Points;
	if (Tools == nullptr || !Tools->GetActiveSnaps(Segments, Points))
	{
		return;
	}
	// Owners are the keys' main objects, as the registry files them.
	for (const FBFSnappableLineSegment& Segment : Segments)
	{
		// Entries whose main object is null or no data object have no owner to test and are left
		// alone.
		UBFBaseDataObject* Owner = Cast<UBFBaseDataObject>(Segment.Key.MainObject.Get());
		if (Owner != nullptr && Matches(Owner))
		{
			Tools->RemoveLineSnap(Cast<IBFSnappableData>(Owner), {Segment});
		}
	}
	for (const FBFSnappablePoint& Point : Points)
	{
		UBFBaseDataObject* Owner = Cast<UBFBaseDataObject>(Point.Key.MainObject.Get());
		if (Owner != nullptr && Matches(Owner))
		{
			Tools->RemovePointSnap(Cast<IBFSnappableData>(Owner), {Point});
		}
	}
}
}

namespace BFSnapRelease
{
void ReleaseObject(UBFToolsManagerComponent* Tools, UBFBaseDataObject* Object)
{
	if (Object != nullptr)
	{
		Release(Tools, [Object](const UBFBaseDataObject* Owner) { return Owner == Object; });
	}
}

void ReleaseAll(UBFToolsManagerComponent* Tools)
{
	Release(Tools, [](const UBFBaseDataObject*) { return true; });
}

void ReleaseGarbage(UBFToolsManagerComponent* Tools)
{
	Release(Tools, [](const UBFBaseDataObject* Owner) { return !IsValid(Owner); });
}
}
