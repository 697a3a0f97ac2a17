/*
 * Answers geometric questions about a plot from its perimeter, gathers snap records from the
 * perimeter and the underlay image, and passes their changes on as events. A change of the
 * perimeter reaches HandlePerimeterDataChanged, which raises the perimeter event and then the
 * general one; RestoreAfterHistoryStep makes that connection. The image is attached through
 * SetSiteImage, which also hooks its deletion so that the site lets go of it. Perimeter and image
 * may each be null, and the queries then go on without them.
 */
#include "Source/Brackenfold/Data/BFSiteData.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/Attributes/BFPropertyMarkers.h"
#include "Source/Brackenfold/Data/BFProjectData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFScopedEvent.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappableLineSegment.h"
#include "Source/Brackenfold/Utils/Cursor/BFSnappablePoint.h"

#include <cmath>

UBFSiteData::UBFSiteData()
{
	OnChanged.SetName("UBFSiteData::OnChanged");
	OnPerimeterDataChanged.SetName("UBFSiteData::OnPerimeterDataChanged");
}

float UBFSiteData::GetArea()
{
	if (PerimeterData == nullptr || PerimeterData->NumNodes() < 3)
	{
		return 0.0f;
	}
	// The shoelace sum of the ring in either winding; its magnitude is the counter-clockwise area.
	const auto& Nodes = PerimeterData->GetNodes();
	// Summed in double and narrowed only at the end, so large coordinates lose less in the
	// cancelling products. The corners (0, 0), (4, 0), (4, 3), (0, 3) add 0 + 12 + 12 + 0 = 24,
	// hence an area of 12; the reverse order gives -24 and the same area.
	double TwiceArea = 0.0;
	for (std::size_t Index = 0; Index < Nodes.size(); ++Index)
	{
		const FVector2D A = Nodes[Index]->GetNodeCoords();
		const FVector2D B = Nodes[(Index + 1) % Nodes.size()]->GetNodeCoords();
		TwiceArea += A.X * B.Y - B.X * A.Y;
	}
	return static_cast<float>(std::abs(TwiceArea) / 2.0);
}

void UBFSiteData::SetSiteImage(UBFReferenceUnderlayImageData* NewImage)
{
	// Deleting the attached image only to attach it again would leave the site holding a deleted image.
	if (NewImage != nullptr && NewImage == SiteImage.Get())
	{
		return;
	}
	if (SiteImage != nullptr)
	{
		// The old image is marked before the pointer changes because its deletion handler sets
		// SiteImage to null. If that handler ran after the assignment, it would wipe the new
		// image.
		SiteImage->MarkForDeletion();
	}
	SiteImage = NewImage;
	if (NewImage != nullptr)
	{
		BindSiteImageDataEvents();
	}
	OnSiteImageSet.Broadcast("UBFSiteData::SetSiteImage::OnSiteImageSet", NewImage);
	OnChanged.Broadcast("UBFSiteData::SetSiteImage::OnChanged", this);
}

void UBFSiteData::BindSiteImageDataEvents()
{
	UBFReferenceUnderlayImageData* Image = SiteImage;
	if (Image == nullptr)
	{
		return;
	}
	// The weak binding keeps the handler from running once the site is gone. Listeners are told
	// while SiteImage still points at the image, so they can read it; only then is the pointer
	// cleared and the deletion passed on through StartDeletion.
	Image->DeletionOverride.BindWeakLambda(this, [this](UObject* Deleted) {
		constexpr const char* Prefix = "UBFSiteData::BindSiteImageDataEvents::HandleSiteImageDeletion::operator ()";
		OnSiteImageRemoved.Broadcast(std::string(Prefix) + "::OnSiteImageRemoved");
		OnChanged.Broadcast(std::string(Prefix) + "::OnChanged", this);
		SiteImage = nullptr;
		if (IBFDeleteableData* Deleteable = Cast<IBFDeleteableData>(Deleted))
		{
			Deleteable->StartDeletion(Deleted);
		}
	});
}

void UBFSiteData::HandlePerimeterDataChanged(UBFBaseDataObject* Perimeter)
{
	(void)Perimeter;
	OnPerimeterDataChanged.Broadcast("UBFSiteData::HandlePerimeterDataChanged::OnPerimeterDataChanged");
	OnChanged.Broadcast("UBFSiteData::HandlePerimeterDataChanged::OnChanged", this);
}

void UBFSiteData::RestoreAfterHistoryStep(UBFProjectData* Project)
{
	if (Project == nullptr)
	{
		return;
	}
	Project->EnsureObjectRegistered(this);
	if (PerimeterData != nullptr)
	{
		PerimeterData->RestoreAfterHistoryStep(Project);
		// Removing this site's bindings before adding one keeps repeated history steps from
		// stacking handlers, which would broadcast each perimeter change several times.
		PerimeterData->OnChanged.RemoveAll(static_cast<const UObject*>(this));
		PerimeterData->OnChanged.AddUObject(this, &ThisClass::HandlePerimeterDataChanged);
	}
	if (SiteImage != nullptr)
	{
		SiteImage->RestoreAfterHistoryStep(Project);
	}
	// Needs no null test here, as the method returns by itself when no image is attached.
	BindSiteImageDataEvents();
}

bool UBFSiteData::ContainsPoint(const FVector2D& Point) const
{
	return PerimeterData != nullptr && PerimeterData->ContainsPoint(Point);
}

bool UBFSiteData::IsPointNear(const FVector2D& Point, float Distance) const
{
	return PerimeterData != nullptr && PerimeterData->IsPointNear(Point, Distance);
}

bool UBFSiteData::HitTestPoint(const FVector2D& Point, float Distance) const
{
	return PerimeterData != nullptr && PerimeterData->HitTestPoint(Point, Distance);
}

bool UBFSiteData::GetSnappableLineSegments(std::vector<FBFSnappableLineSegment>& OutSegments, const FBFSnapQuery& Query) const
{
	// Collected in a local list so that the loop adds the site only to records found by this call,
	// not to those the caller already had. The answer likewise tells whether this call found any.
	std::vector<FBFSnappableLineSegment> Segments;
	if (PerimeterData != nullptr)
	{
		PerimeterData->GetSnappableLineSegments(Segments, Query);
	}
	if (SiteImage != nullptr)
	{
		SiteImage->GetSnappableLineSegments(Segments, Query);
	}
	for (FBFSnappableLineSegment& Segment : Segments)
	{
		Segment.Key.ParentHierarchy.emplace_back(const_cast<UBFSiteData*>(this));
	}
	OutSegments.insert(OutSegments.end(), Segments.begin(), Segments.end());
	return !Segments.empty();
}

bool UBFSiteData::GetSnappablePoints(std::vector<FBFSnappablePoint>& OutPoints, const FBFSnapQuery& Query) const
{
	std::vector<FBFSnappablePoint> Points;
	if (PerimeterData != nullptr)
	{
		PerimeterData->GetSnappablePoints(Points, Query);
	}
	if (SiteImage != nullptr)
	{
		// With two image points and none from the perimeter, the caller's list grows by two and
		// the answer is still false.
		SiteImage->GetSnappablePoints(OutPoints, Query);
	}
	for (FBFSnappablePoint& Point : Points)
	{
		Point.Key.ParentHierarchy.emplace_back(const_cast<UBFSiteData*>(this));
	}
	OutPoints.insert(OutPoints.end(), Points.begin(), Points.end());
	return !Points.empty();
}

IMPLEMENT_CLASS(UBFSiteData, "/Script/Brackenfold")
{
	Class.Interface<IBFRestorableData>();
	Class.Interface<IBFSelectableData>();
	Class.Interface<IBFSnappableData>();
	// CPF_EditConst shows the perimeter in a property editor without letting it be changed there.
	Class.Property("PerimeterData", &ThisClass::PerimeterData, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible);
	Class.Property("SiteImage", &ThisClass::SiteImage);
	Class.Function("GetArea", &ThisClass::GetArea, {}, BFPropertyMarkers::ExposedGetter | BFPropertyMarkers::GetterCosmetic)
		.Meta("DisplayName", "Site Area")
		.Meta("Descriptor", "Type=Property, Unit=Area, Priority=All");
}
