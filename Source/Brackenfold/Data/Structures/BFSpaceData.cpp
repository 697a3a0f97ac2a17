/*
 * Holds a space's type and plan geometry, tells listeners and the shared document about changes,
 * and answers queries on them. Changes arrive through SetSpaceType and SetPipelineData; both queue
 * an outgoing change, and the deletion of the assigned type is routed through the former with
 * null. A null SpaceTypeData makes GetSpaceType and ContributesTo turn to the project's default
 * type, while the void flag and the colour ignore that default. The point tests look only at the
 * first edge loop.
 */
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"

#include "Platform/Core/String/StringUtils.h"
#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFAppState.h"
#include "Source/Brackenfold/Data/BFLibraryData.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Data/Structures/BFFaceSelectionKeys.h"
#include "Source/Brackenfold/Frameworks/MessageBrokers/DataObjectChanges/BFDataObjectChangeBroker.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygonView.h"

#include <algorithm>

UBFSpaceData::UBFSpaceData()
{
	OnChanged.SetName("UBFSpaceData::OnChanged");
	OnSpaceTypeChanged.SetName("UBFSpaceData::OnSpaceTypeChanged");
}

std::vector<TObjectPtr<UBFSpaceTypeData>> UBFSpaceData::GetAssignableSpaceTypes() const
{
	const UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	if (Project == nullptr || Project->Library == nullptr)
	{
		return {};
	}
	// Sorting works on a copy, so the library keeps its own order.
	std::vector<TObjectPtr<UBFSpaceTypeData>> SpaceTypes = Project->Library->ProjectSpaceTypes;
	// Null entries have to go before the sort, because the comparison reads the name of both
	// sides. The stable sort then keeps the library's order for names that differ only in case,
	// such as "Office" and "office".
	std::erase(SpaceTypes, nullptr);
	std::stable_sort(SpaceTypes.begin(), SpaceTypes.end(), [](const UBFSpaceTypeData* A, const UBFSpaceTypeData* B) {
		return FStringUtils::Compare(A->Name, B->Name, ESearchCase::IgnoreCase) < 0;
	});
	return SpaceTypes;
}

UBFSpaceTypeData* UBFSpaceData::GetSpaceType() const
{
	return SpaceTypeData != nullptr ? SpaceTypeData.Get() : GetDefaultSpaceType();
}

bool UBFSpaceData::IsVoidSpace() const
{
	return SpaceTypeData != nullptr && SpaceTypeData->bIsVoidSpace;
}

void UBFSpaceData::SetSpaceType(UBFSpaceTypeData* NewSpaceType)
{
	// Unbinding comes before the comparison, so that setting the same type again ends with one
	// pair of handlers; without it the binding below would add a second pair.
	if (SpaceTypeData != nullptr)
	{
		SpaceTypeData->OnSpaceTypeDataChanged.RemoveAll(static_cast<const UObject*>(this));
		SpaceTypeData->OnPostDeletion.RemoveAll(static_cast<const UObject*>(this));
	}
	if (NewSpaceType != SpaceTypeData.Get())
	{
		// The new type is in place before the broker and the listeners are told, so a listener
		// that asks the space gets the new type.
		SpaceTypeData = NewSpaceType;
		if (UBFDataObjectChangeBroker* Broker = GetChangeBroker())
		{
			Broker->NoteReferencesChanged(this);
		}
		HandleSpaceTypeChanged(NewSpaceType);
	}
	if (SpaceTypeData != nullptr)
	{
		SpaceTypeData->OnSpaceTypeDataChanged.AddUObject(this, &UBFSpaceData::HandleSpaceTypeChanged);
		SpaceTypeData->OnPostDeletion.AddUObject(this, &UBFSpaceData::HandleAfterSpaceTypeDeleted);
	}
	QueueOutgoingChange();
}

FLinearColor UBFSpaceData::GetSpaceColor() const
{
	return SpaceTypeData != nullptr ? SpaceTypeData->Color : FLinearColor::White;
}

void UBFSpaceData::SetPipelineData(const TSet<FGuid>& NodeIds, const std::vector<FBFEdgeLoop>& Loops, const FGuid& Owner)
{
	Nodes.clear();
	for (const FGuid& Node : NodeIds)
	{
		Nodes.push_back(Node);
	}
	// The caller may pass the space's own EdgeLoops; they are already in place then.
	if (&Loops != &EdgeLoops)
	{
		EdgeLoops = Loops;
	}
	OwnerGuid = Owner;
	// Nodes, loops and owner are all set by now, so neither the queued change nor a listener meets
	// a half-updated space.
	QueueOutgoingChange();
	OnChanged.Broadcast("UBFSpaceData::SetPipelineData::OnChanged", this);
}

// Serves two paths: SetSpaceType calls it when the type differs, and the assigned type calls it
// when its own data changes. Listeners thus need not bind to the type themselves.
void UBFSpaceData::HandleSpaceTypeChanged(UBFSpaceTypeData* /*SpaceType*/)
{
	OnSpaceTypeChanged.Broadcast("UBFSpaceData::HandleSpaceTypeChanged::OnSpaceTypeChanged");
}

void UBFSpaceData::HandleAfterSpaceTypeDeleted(UObject* /*SpaceType*/)
{
	// Goes through SetSpaceType so that the handlers come off the deleted type and the change is
	// queued. Afterwards GetSpaceType falls back to the default type.
	SetSpaceType(nullptr);
	OnSpaceTypeChanged.Broadcast("UBFSpaceData::HandleAfterSpaceTypeDeleted::OnSpaceTypeChanged");
}

bool UBFSpaceData::GatherSelectionCandidates(TSet<FBFSelectionKey>& OutCandidates, const FBFFocusChain& FocusChain)
{
	return !EdgeLoops.empty() && BFFaceSelectionKeys::AddFaceKey(*this, EBFSelectionKeyType::SpaceFace, OutCandidates, FocusChain);
}

bool UBFSpaceData::IsNearOutline(const FVector2D& Point, float Distance) const
{
	return !EdgeLoops.empty() && FBFPolygonView(EdgeLoops.front().Points).IsPointNearEdge(Point, Distance);
}

bool UBFSpaceData::IsInsideBounds(const FVector2D& Point) const
{
	if (EdgeLoops.empty() || EdgeLoops.front().Points.empty())
	{
		return false;
	}
	// Starts at a real corner, since starting at zero would stretch the box to the origin. With
	// corners from (2, 3) to (8, 9), the point (5, 5) is inside and (2, 5) on the border is not.
	// Only the box is tested: a point in the notch of an L-shaped outline passes.
	FVector2D Min = EdgeLoops.front().Points.front();
	FVector2D Max = Min;
	for (const FVector2D& Corner : EdgeLoops.front().Points)
	{
		Min = FVector2D(std::min(Min.X, Corner.X), std::min(Min.Y, Corner.Y));
		Max = FVector2D(std::max(Max.X, Corner.X), std::max(Max.Y, Corner.Y));
	}
	return Point.X > Min.X && Point.X < Max.X && Point.Y > Min.Y && Point.Y < Max.Y;
}

bool UBFSpaceData::ContributesTo(EBFSpaceTypeContributionsFlags Flags) const
{
	const UBFSpaceTypeData* SpaceType = GetSpaceType();
	if (SpaceType == nullptr)
	{
		return false;
	}
	// Collects the type's totals as bits; one bit shared with Flags is enough. A type that counts
	// only towards the gross floor area passes for Rentable and GrossFloorArea together, and Flags
	// without any bit gives false.
	uint8 Contributions = 0;
	Contributions |= SpaceType->bSellableOrRentable ? static_cast<uint8>(EBFSpaceTypeContributionsFlags::Rentable) : 0;
	Contributions |= SpaceType->bContributesToGFA ? static_cast<uint8>(EBFSpaceTypeContributionsFlags::GrossFloorArea) : 0;
	Contributions |= SpaceType->bContributesToFAR ? static_cast<uint8>(EBFSpaceTypeContributionsFlags::FloorAreaRatio) : 0;
	return (Contributions & static_cast<uint8>(Flags)) != 0;
}

// Null when the project, its app state or the default type is missing, so callers of GetSpaceType
// must expect null too.
UBFSpaceTypeData* UBFSpaceData::GetDefaultSpaceType() const
{
	const UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	return Project != nullptr && Project->AppState != nullptr ? Project->AppState->DefaultProjectSpaceType.Get() : nullptr;
}

IMPLEMENT_CLASS(UBFSpaceData, "/Script/Brackenfold")
{
	constexpr uint64 WithDescriptor = BFPropertyMarkers::Exposed | BFPropertyMarkers::HasDescriptor;
	constexpr uint32 Getter = BFPropertyMarkers::ExposedGetter | BFPropertyMarkers::GetterCosmetic;
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFDeleteableData>();
	Class.Property("EdgeLoops", &ThisClass::EdgeLoops);
	Class.Property("Nodes", &ThisClass::Nodes);
	Class.Property("OwnerGuid", &ThisClass::OwnerGuid);
	Class.Property("TopologyHash", &ThisClass::TopologyHash);
	Class.Property("Area", &ThisClass::Area, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | WithDescriptor)
		.Meta("DisplayName", "Space Area")
		.Meta("Descriptor", "Type=Property, Unit=Area");
	Class.Property("SpaceTypeData", &ThisClass::SpaceTypeData);
	Class.Property("bIsValid", &ThisClass::bIsValid);
	Class.Function("GetAssignableSpaceTypes", &ThisClass::GetAssignableSpaceTypes, {});
	// The setter and options functions are named as text and must match the names registered here;
	// the compiler does not notice if a rename misses one.
	Class
		.Function(
			"GetSpaceType", &ThisClass::GetSpaceType, {}, Getter | BFPropertyMarkers::GetterHasSetter | BFPropertyMarkers::GetterHasOptions)
		.Meta("DisplayName", "Space Type")
		.Meta("SetterFunction", "SetSpaceType")
		.Meta("OptionsFunction", "GetAssignableSpaceTypes")
		.Meta("Descriptor", "Type=Property, Unit=Select");
	Class.Function("SetSpaceType", &ThisClass::SetSpaceType, {"NewSpaceType"});
}
