/*
 * Shows a measure by keeping an arc component while the measure is visible and by giving its
 * polyline components a height and a depth flag. Post-initialisation decides about the arc from
 * the focus chain; after that, each visibility change decides again from focus state and layers.
 * Both routes go through EnsureArcComponent and DestroyArcComponent, which tolerate repeated
 * calls, so neither route needs to know what the other did. The arc takes its polyline from
 * Overlay once, at creation.
 */
#include "Source/Brackenfold/Actors/DataViz/BFMeasureOverlayActor.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Components/BFEndPointComponent.h"
#include "Source/Brackenfold/Components/BFPolyLineArcRenderComponent.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFFocusManager.h"
#include "Source/Brackenfold/Data/BFFocusableDataObject.h"
#include "Source/Brackenfold/Data/BFKeyPlanData.h"
#include "Source/Brackenfold/Data/BFLevelData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/Interfaces/BFHasSpatialData.h"
#include "Source/Brackenfold/Data/PolylineRoles/BFPolylineRole.h"
#include "Source/Brackenfold/Data/Structures/BFFocusChain.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

namespace
{
	// Written to RenderFlagsOverride below: this value for a transient measure, the next for the
	// rest, including a null Overlay.
	constexpr uint8 DrawBaseNonDepthTested = 0;
	constexpr uint8 DrawWithDepthTest = 4;

	// The focusable the measure belongs to: its outer when that is focusable; for a measure of a key
	// plan, the chain's tip when that is the level of that key plan; else null.
	const UBFFocusableDataObject* FindOwningFocusable(const UBFBaseDataObject& Measure, const FBFFocusChain& Chain)
	{
		UObject* Outer = Measure.GetOuter();
		if (const auto* Focusable = Cast<UBFFocusableDataObject>(Outer))
		{
			return Focusable;
		}
		if (Cast<UBFKeyPlanData>(Outer) == nullptr)
		{
			return nullptr;
		}
		// The level stands in for its key plan only while it is the tip of the chain. With
		// something deeper at the tip the cast gives null, even if the level is still in the
		// chain.
		const auto* Level = Cast<UBFLevelData>(Chain.GetTipObject(Measure.GetProjectData(false)));
		return Level != nullptr && Level->KeyPlan.Get() == Outer ? Level : nullptr;
	}
}

UBFBaseDataObject* ABFMeasureOverlayActor::GetData() const { return Overlay.Get(); }

UBFPolyLineData* ABFMeasureOverlayActor::GetPolyLineFromData() const { return Cast<UBFPolyLineData>(Overlay.Get()); }

std::vector<FBFSegmentGroup> ABFMeasureOverlayActor::GetSegmentsFromData() const
{
	return {FBFSegmentGroup::CentreOfSpatialSegments(Overlay.Get())};
}

void ABFMeasureOverlayActor::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UBFFocusManager* FocusManager = BFWorldAccess::GetFocusManager(this);
	UBFProjectData* Project = BFWorldAccess::GetProjectData(this);
	if (FocusManager != nullptr && Project != nullptr && Overlay != nullptr)
	{
		const FBFFocusChain& Chain = FocusManager->GetFocusChain(Project);
		// A null owner neither makes nor destroys the arc here; the next visibility change settles
		// it.
		if (const UBFFocusableDataObject* Focusable = FindOwningFocusable(*Overlay, Chain))
		{
			if (Chain.Contains(Focusable))
			{
				EnsureArcComponent();
			}
			else
			{
				DestroyArcComponent();
			}
		}
	}
	// 11 is 1 + 2 + 8, one bit for each of the three focus states.
	VisibleFocusStates = MeasureFocusStates;
}

void ABFMeasureOverlayActor::EnsureArcComponent()
{
	// A component can still be valid while its destruction is under way, so both tests are needed
	// before it is kept.
	if (IsValid(ArcRenderComponent.Get()) && !ArcRenderComponent->IsBeingDestroyed())
	{
		return;
	}
	UBFPolyLineArcRenderComponent* Arc = NewObject<UBFPolyLineArcRenderComponent>(this);
	ArcRenderComponent = Arc;
	// The cast only tests for spatial data. An overlay without it still gets an arc component, but
	// one with no polyline.
	Arc->SetPolyLine(Cast<IBFHasSpatialData>(Overlay.Get()) != nullptr ? Overlay.Get() : nullptr);
	const UBFStyleManager* Styles = BFWorldAccess::GetStyleManagerOrNull(this);
	const FBFTheme* Theme = Styles != nullptr ? &Styles->GetTheme() : nullptr;
	if (Theme != nullptr && !Theme->VisibilityLayerToLineStyle.IsEmpty())
	{
		const std::vector<EBFVisibilityLayerName> Layers = GetVisibilityLayers();
		// Only the first layer picks the style. With no layer, or no entry for it, the component
		// keeps its own default settings.
		const FBFLineActorSettings* Style = Layers.empty() ? nullptr : Theme->VisibilityLayerToLineStyle.Find(Layers.front());
		if (Style != nullptr)
		{
			Arc->Settings = *Style;
		}
	}
	// Polyline, style and attachment are all in place before registration, so the component never
	// registers half set up.
	Arc->AttachToComponent(GetRootComponent(), FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	Arc->RegisterComponent();
}

void ABFMeasureOverlayActor::DestroyArcComponent()
{
	if (IsValid(ArcRenderComponent.Get()))
	{
		ArcRenderComponent->DestroyComponent();
	}
	// Cleared even when the component was already invalid, so that no stale pointer remains.
	ArcRenderComponent = nullptr;
}

void ABFMeasureOverlayActor::HandleVisibilityStateChangedInternal(const FBFVisibilityState& State, EBFFocusState /*FocusState*/, bool bShownInFocusState)
{
	const bool bShown = bShownInFocusState && State.Layers.AnyVisible(GetVisibilityLayers());
	if (bShown)
	{
		EnsureArcComponent();
	}
	else
	{
		DestroyArcComponent();
	}
	SetDataVizVisibility(bShown, /*bUpdateContent=*/true);

	const uint8 Flags = Overlay != nullptr && Overlay->IsTransient() ? DrawBaseNonDepthTested : DrawWithDepthTest;
	const UBFPolyLineData* PolyLine = GetPolyLineFromData();
	const UBFPolylineRole* Role = PolyLine != nullptr ? PolyLine->GetRoleComponent() : nullptr;
	const USceneComponent* Root = GetRootComponent();
	const double RootHeight = Root != nullptr ? Root->GetComponentLocation().Z : 0.0;
	ForEachPolyLineComponent([&](UBFPolyLineRenderComponent* Component) {
		if (Component == nullptr)
		{
			return;
		}
		if (Role != nullptr)
		{
			// ZHeight is absolute while the offset is relative to the root: ZHeight 250 with the
			// root at 100 gives 150. Without a role the component keeps its earlier offset.
			Component->VerticalOffset = static_cast<float>(static_cast<double>(Role->ZHeight) - RootHeight);
		}
		Component->RenderFlagsOverride = Flags;
	});
	// The component pass may have shown or hidden content: the arc follows the decision once more.
	if (bShown && !IsValid(ArcRenderComponent.Get()))
	{
		EnsureArcComponent();
	}
	else if (!bShown && ArcRenderComponent != nullptr)
	{
		DestroyArcComponent();
	}
}

IMPLEMENT_CLASS(ABFMeasureOverlayActor, "/Script/Brackenfold")
{
	// Shared by the two component pointers; Overlay goes without them, being data handed to the
	// actor.
	constexpr uint64 Instanced = CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_InstancedReference | CPF_ExportObject;
	Class.Property("Overlay", &ThisClass::Overlay);
	Class.Property("EndPointRenderComponent", &ThisClass::EndPointRenderComponent, Instanced);
	Class.Property("ArcRenderComponent", &ThisClass::ArcRenderComponent, Instanced);
}
