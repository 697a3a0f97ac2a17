/*
 * Puts a site into a design by forwarding hit tests and snap queries to it, with points first
 * converted from canvas to local space. Snap records come back through one shared helper that adds
 * the placement to their owner chains, and they are offered only while the focus chain ends in a
 * focus root. Perimeter changes of the site are passed on as changes of the placed object, once
 * RestoreAfterHistoryStep has subscribed to them. Without a site, each query answers false.
 */
#include "Source/Brackenfold/Data/BFSitePlacementData.h"

#include "Platform/Object/CoreStructs.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnapQuery.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

namespace
{
// The single-precision 1e-4, widened.
constexpr double TransformTolerance = static_cast<double>(1e-4f);

// The placement goes in after whatever the site added, so a perimeter record's chain ends with the
// site and then the placement. The result depends on the records handed in, not on what the output
// already held, and not on the site's own answer: a site with only image points answers false, yet
// this returns true.
template <typename RecordType>
bool HandOut(const UBFSitePlacementData& Placement, std::vector<RecordType>& Records, std::vector<RecordType>& Out)
{
	for (RecordType& Record : Records)
	{
		Record.Key.ParentHierarchy.emplace_back(const_cast<UBFSitePlacementData*>(&Placement));
	}
	Out.insert(Out.end(), Records.begin(), Records.end());
	return !Records.empty();
}
}

UBFSitePlacementData::UBFSitePlacementData()
{
	OnChanged.SetName("UBFSitePlacementData::OnChanged");
	OnSiteTransformChanged.SetName("UBFSitePlacementData::OnSiteTransformChanged");
}

void UBFSitePlacementData::SetTransform(const FTransform& NewTransform)
{
	// The comparison is with the stored transform, so small steps cannot creep by unnoticed: from
	// 0, a move to 0.00006 is ignored, but a following one to 0.00012 is taken.
	if (Transform.Equals(NewTransform, TransformTolerance))
	{
		return;
	}
	// Stored before the broadcasts so that listeners reading the member find the new value.
	Transform = NewTransform;
	OnSiteTransformChanged.Broadcast("UBFSitePlacementData::SetTransform::OnSiteTransformChanged", this);
	OnChanged.Broadcast("UBFSitePlacementData::SetTransform::OnChanged", this);
}

void UBFSitePlacementData::HandlePerimeterDataChanged()
{
	OnPlaceableChanged.Broadcast("UBFSitePlacementData::HandlePerimeterDataChanged::OnPlaceableChanged", TScriptInterface<IBFPlaceableData>(this));
}

void UBFSitePlacementData::RestoreAfterHistoryStep(UBFProjectData* Project)
{
	if (Project != nullptr)
	{
		Project->EnsureObjectRegistered(this);
	}
	if (SiteData != nullptr)
	{
		// Clearing this object's bindings first keeps one handler however often the step is
		// restored. Unlike the registration, this happens without a project too.
		SiteData->OnPerimeterDataChanged.RemoveAll(static_cast<const UObject*>(this));
		SiteData->OnPerimeterDataChanged.AddUObject(this, &ThisClass::HandlePerimeterDataChanged);
	}
}

bool UBFSitePlacementData::ContainsPoint(const FVector2D& Point) const
{
	return SiteData != nullptr && SiteData->ContainsPoint(InverseTransformPointFromCanvas(Point));
}

bool UBFSitePlacementData::IsPointNear(const FVector2D& Point, float Distance) const
{
	return SiteData != nullptr && SiteData->IsPointNear(InverseTransformPointFromCanvas(Point), Distance);
}

bool UBFSitePlacementData::HitTestPoint(const FVector2D& Point, float Distance) const
{
	return SiteData != nullptr && SiteData->HitTestPoint(InverseTransformPointFromCanvas(Point), Distance);
}

bool UBFSitePlacementData::IsTipAFocusRoot(const FBFSnapQuery& Query) const
{
	const std::vector<FBFDataObjectKey>& Entries = Query.Visibility.FocusChain.Entries;
	const UBFProjectData* Project = GetProjectData(/*bThroughDataOwner=*/false);
	if (Entries.empty() || Project == nullptr)
	{
		return false;
	}
	// Only the last entry of the chain counts. An entry that no longer resolves, or resolves to
	// something that cannot take focus, gives false.
	const UBFFocusableDataObject* Tip = Cast<UBFFocusableDataObject>(Project->ResolveKey(Entries.back()));
	return Tip != nullptr && Tip->CanBeFocusRoot();
}

bool UBFSitePlacementData::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	if (SiteData == nullptr || !IsTipAFocusRoot(Query))
	{
		return false;
	}
	std::vector<FBFSnappableLineSegment> Segments;
	SiteData->GetSnappableLineSegments(Segments, Query);
	return HandOut(*this, Segments, OutSegments);
}

bool UBFSitePlacementData::GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
{
	if (SiteData == nullptr || !IsTipAFocusRoot(Query))
	{
		return false;
	}
	// Works on a copy because the caller's query is const and stays in canvas space. The inference
	// origin is optional and is converted only when present.
	FBFSnapQuery Local = Query;
	Local.CursorPoint = Query.CursorPoint.GetInLocalSpace(this);
	if (Query.InferenceOrigin.has_value())
	{
		Local.InferenceOrigin = InverseTransformPointFromCanvas(*Query.InferenceOrigin);
	}
	std::vector<FBFSnappablePoint> Points;
	SiteData->GetSnappablePoints(Points, Local);
	return HandOut(*this, Points, OutPoints);
}

// Lists the same four interfaces the class derives from; the two have to stay in step.
IMPLEMENT_CLASS(UBFSitePlacementData, "/Script/Brackenfold")
{
	Class.Interface<IBFPlaceableData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSnappableData>();
	Class.Property("SiteData", &ThisClass::SiteData);
	Class.Property("Transform", &ThisClass::Transform);
}
