/*
 * Ties a site's data to its perimeter drawing and its underlay image actor. Initialization copies
 * the perimeter, shows the content, subscribes to the site image being set or removed, and then
 * asks for the image actor, so that an image already present is handled too. Destruction removes
 * the image actor and the subscriptions. SiteData has to be set before the components are
 * initialized, otherwise none of this happens.
 */
#include "Source/Brackenfold/Actors/DataViz/BFSiteDataActor.h"

#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Actors/DataViz/BFReferenceUnderlayImageActor.h"
#include "Source/Brackenfold/Data/BFBaseDataObject.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFBuildingPlacementData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFSiteData.h"
#include "Source/Brackenfold/Data/BFTopLevelDesignOptionData.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Utils/BFDataUtils.h"

namespace
{
	constexpr uint8 EveryFocusState = 63;
}

void ABFSiteDataActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (!BFDataUtils::IsValidAndNotDeleted(SiteData.Get()))
	{
		return;
	}
	// Copied before ShowContent because the polyline and segment getters answer from
	// PerimeterData, not from the site. The copy is taken once, here.
	PerimeterData = SiteData->PerimeterData;
	VisibleFocusStates = EveryFocusState;
	ShowContent();
	// Removing this actor's earlier bindings first keeps a repeated initialization from handling
	// one image change twice.
	SiteData->OnSiteImageSet.RemoveAll(this);
	SiteData->OnSiteImageSet.AddUObject(this, &ThisClass::HandleImageDataSet);
	SiteData->OnSiteImageRemoved.RemoveAll(this);
	SiteData->OnSiteImageRemoved.AddUObject(this, &ThisClass::HandleImageDataRemoved);
	EnsureImageUnderlayActor();
}

void ABFSiteDataActor::EndPlay(EEndPlayReason Reason)
{
	Super::EndPlay(Reason);
	// For other end reasons the image actor and the subscriptions are left as they are.
	if (Reason != EEndPlayReason::Destroyed)
	{
		return;
	}
	DestroyImageUnderlayActor();
	// Tests validity alone, not the deleted state, so that data already marked deleted still loses
	// its bindings to this actor.
	if (IsValid(SiteData.Get()))
	{
		SiteData->OnSiteImageSet.RemoveAll(this);
		SiteData->OnSiteImageRemoved.RemoveAll(this);
	}
}

UBFBaseDataObject* ABFSiteDataActor::GetData() const { return SiteData.Get(); }

UBFPolyLineData* ABFSiteDataActor::GetPolyLineFromData() const { return PerimeterData.Get(); }

std::vector<FBFSegmentGroup> ABFSiteDataActor::GetSegmentsFromData() const
{
	// The list holds one group even without a perimeter; that group then has no segments.
	return {FBFSegmentGroup::CentreOfSpatialSegments(PerimeterData.Get())};
}

void ABFSiteDataActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState /*FocusState*/, bool bShownInFocusState)
{
	SetDataVizVisibility(bShownInFocusState && State.Layers.AnyVisible(GetVisibilityLayers()), /*bUpdateContent=*/true);
}

TObjectPtr<ABFReferenceUnderlayImageActor>* ABFSiteDataActor::GetImageUnderlayActorPointer() { return &SiteImageActor; }

TObjectPtr<UBFReferenceUnderlayImageData>* ABFSiteDataActor::GetImageData()
{
	// Hands out the address of the slot inside the site data, so a write through it changes the
	// site itself. Callers must allow for null when there is no site data.
	return SiteData != nullptr ? &SiteData->SiteImage : nullptr;
}

void ABFSiteDataActor::SetFocusableOnImageActor(ABFReferenceUnderlayImageActor* ImageActor)
{
	if (ImageActor != nullptr)
	{
		ImageActor->SetOwningDataKeys(GetDesignOptionData(), nullptr, nullptr);
	}
}

IMPLEMENT_CLASS(ABFSiteDataActor, "/Script/Brackenfold")
{
	Class.Interface<IBFHasUnderlayImage>();
	Class.Property("SiteData", &ThisClass::SiteData);
	Class.Property("PerimeterData", &ThisClass::PerimeterData);
	Class.Property("SiteImageActor", &ThisClass::SiteImageActor);
}
