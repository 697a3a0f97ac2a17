// The polyline render component's draw pass: the owner's segment groups expanded into lines, the
// nodes as points and the vertical edges, in the look of the polyline's selection state.
#include "Platform/Core/Math/Easing.h"
#include "Platform/Core/Misc/EnumClassFlags.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Actors/DataViz/BFBaseDataVizActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSegmentGroupExpansion.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponent.h"
#include "Source/Brackenfold/Data/BFDataOwner.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Data/BFPolyLineData.h"
#include "Source/Brackenfold/Data/BFSelectionData.h"
#include "Source/Brackenfold/Data/Structures/BFTheme.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityManager.h"
#include "Source/Brackenfold/Data/Visibility/BFVisibilityState.h"
#include "Source/Brackenfold/Enums/BFCameraMode.h"
#include "Source/Brackenfold/Frameworks/Style/BFStyleManager.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <algorithm>

namespace
{
	constexpr uint8 DrawOnTopRenderFlag = 32;

	bool IsPolyLineKeyType(EBFSelectionKeyType Type)
	{
		return Type == EBFSelectionKeyType::Point || Type == EBFSelectionKeyType::LineSegmentTop || Type == EBFSelectionKeyType::LineSegment;
	}

	float ThicknessMultiplier(const FBFTheme* Theme, EBFSelectionState State)
	{
		const float* Multiplier = Theme != nullptr ? Theme->ThicknessMultBySelectionState.Find(State) : nullptr;
		return Multiplier != nullptr ? *Multiplier : 1.0f;
	}

	FLinearColor Blend(const FLinearColor& From, const FLinearColor& To, float Ratio)
	{
		return FLinearColor(From.R + (To.R - From.R) * Ratio, From.G + (To.G - From.G) * Ratio, From.B + (To.B - From.B) * Ratio,
			From.A + (To.A - From.A) * Ratio);
	}
}

void UBFPolyLineRenderComponent::DrawPolyLine()
{
	if (!IsValid(PolyLineData.Get()))
	{
		return;
	}
	UBFLineBatchComponent* Batch = UBFLineBatchComponent::GetGlobal(this);
	if (Batch == nullptr)
	{
		return;
	}
	const FFrameLook Look = MakeFrameLook();
	if (ShouldDrawLines(Look.State))
	{
		DrawLines(*Batch, Look);
	}
	if (ShouldDrawPoints(Look.State))
	{
		DrawNodes(*Batch, Look);
	}
	if (bDefaultDrawEdges)
	{
		DrawEdges(*Batch, Look);
	}
}

UBFPolyLineRenderComponent::FFrameLook UBFPolyLineRenderComponent::MakeFrameLook() const
{
	FFrameLook Look;
	const UBFStyleManager* Styles = BFWorldAccess::GetStyleManagerOrNull(this);
	Look.Theme = Styles != nullptr ? &Styles->GetTheme() : nullptr;
	Look.State = GetPolyLineSelectionState();
	const auto* DataViz = Cast<ABFBaseDataVizActor>(GetOwner());
	Look.bOnReferenceLevel = DataViz != nullptr && DataViz->IsOnReferenceLevel();
	if (Look.bOnReferenceLevel)
	{
		Look.bPlanView = FBFVisibilityManager::GetVisibilityState().CameraMode == static_cast<int32>(EBFCameraMode::Plan);
	}
	const USceneComponent* Root = GetOwner() != nullptr ? GetOwner()->GetRootComponent() : nullptr;
	Look.Placement = Root != nullptr ? Root->GetComponentTransform() : FTransform();
	return Look;
}

EBFSelectionState UBFPolyLineRenderComponent::GetPolyLineSelectionState() const
{
	const UBFDataOwner* Owner = BFWorldAccess::GetDataOwnerOrNull(this);
	const UBFSelectionData* Selection = Owner != nullptr ? Owner->GetSelectionData() : nullptr;
	EBFSelectionState Highest = EBFSelectionState::Unselected;
	if (Selection == nullptr)
	{
		return Highest;
	}
	for (const auto& [Key, Driver] : Selection->GetDriverStates())
	{
		if (Key.MainObject.Get() == PolyLineData.Get() && IsPolyLineKeyType(Key.KeyType))
		{
			Highest = std::max(Highest, Driver.State);
		}
	}
	return Highest;
}

bool UBFPolyLineRenderComponent::ShouldDrawLines(EBFSelectionState State) const
{
	const bool* Override = OverrideSelectionStateToDrawLines.Find(State);
	return Override != nullptr ? *Override : bDefaultDrawLines;
}

bool UBFPolyLineRenderComponent::ShouldDrawPoints(EBFSelectionState State) const
{
	const UBFPolyLineData* PolyLine = PolyLineData.Get();
	if (PolyLine->NumNodes() == 1 && EnumHasAnyFlags(PolyLine->GetAttributes(), EBFPolylineAttributes::SinglePointAllowed))
	{
		return State != EBFSelectionState::Unselected;
	}
	const bool* Override = OverrideSelectionStateToDrawPoints.Find(State);
	return Override != nullptr ? *Override : bDefaultDrawPoints;
}

int32 UBFPolyLineRenderComponent::GetLinePriority(UBFNodeData* First, UBFNodeData* Second) const
{
	if (!SelectionIdLookup.IsBound() || First == nullptr || Second == nullptr)
	{
		return UBFLineBatchComponent::NoPriority;
	}
	return SelectionIdLookup.Execute(PolyLineData.Get(), First, Second);
}

uint8 UBFPolyLineRenderComponent::GetLineRenderFlags(const FFrameLook& Look) const
{
	if (Look.bOnReferenceLevel)
	{
		return DrawOnTopRenderFlag;
	}
	const uint8* ByState = OverrideSelectionStateToRenderFlags.Find(Look.State);
	if (ByState != nullptr)
	{
		return *ByState;
	}
	return RenderFlagsOverride.value_or(Settings.RenderFlags);
}

float UBFPolyLineRenderComponent::GetFlashRatio(const FFrameLook& Look) const
{
	if (FlashTimeRemaining <= 0.0f || FlashDuration <= 0.0f || Look.Theme == nullptr)
	{
		return 0.0f;
	}
	const FBFBlinkSettings& Blink = Look.Theme->BlinkSettings;
	return static_cast<float>(FEasing::Ease(0.0, 1.0, FlashTimeRemaining / FlashDuration, Blink.BlinkLineColorEasingFunction, 2.0, 2));
}

float UBFPolyLineRenderComponent::GetLineThickness(const FFrameLook& Look) const
{
	if (Look.bOnReferenceLevel)
	{
		return Settings.LineSizeUnfocused;
	}
	float Thickness = (bUseUnfocusedLineSize ? Settings.LineSizeUnfocused : Settings.LineSize) * ThicknessMultiplier(Look.Theme, Look.State);
	if (FlashTimeRemaining > 0.0f && FlashDuration > 0.0f && Look.Theme != nullptr)
	{
		const FBFBlinkSettings& Blink = Look.Theme->BlinkSettings;
		const double Eased = FEasing::Ease(0.0, 1.0, FlashTimeRemaining / FlashDuration, Blink.BlinkLineThicknessEasingFunction, 2.0, 2);
		Thickness *= static_cast<float>(Eased + 1.0) * Blink.BlinkLineThicknessMultiplier;
	}
	return Thickness;
}

FLinearColor UBFPolyLineRenderComponent::GetStateColor(const FFrameLook& Look, const FLinearColor& OwnColor) const
{
	if (Look.bOnReferenceLevel)
	{
		return Look.bPlanView && Look.Theme != nullptr ? FLinearColor(Look.Theme->PlanViewRefrenceLineColor) : Settings.LineColorUnfocused;
	}
	if (Look.State != EBFSelectionState::Unselected && Look.Theme != nullptr)
	{
		const FLinearColor* ByState = Look.Theme->ColorBySelectionState.Find(Look.State);
		return ByState != nullptr ? *ByState : FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
	}
	return OwnColor;
}

FLinearColor UBFPolyLineRenderComponent::GetLineColor(const FFrameLook& Look) const
{
	const FLinearColor Color = GetStateColor(Look, bUseUnfocusedLineColor ? Settings.LineColorUnfocused : Settings.LineColor);
	const float Flash = GetFlashRatio(Look);
	return Flash > 0.0f ? Blend(Color, FLinearColor(Look.Theme->BlinkSettings.BlinkColor), Flash) : Color;
}

FLinearColor UBFPolyLineRenderComponent::GetPointColor(const FFrameLook& Look) const
{
	return GetStateColor(Look, bUseUnfocusedLineColor ? Settings.LineColorUnfocused : Settings.PointColor);
}

FVector UBFPolyLineRenderComponent::Place(const FFrameLook& Look, const FVector2D& Point) const
{
	return Look.Placement.TransformPosition(FVector(Point.X, Point.Y, VerticalOffset));
}

void UBFPolyLineRenderComponent::DrawLines(UBFLineBatchComponent& Batch, const FFrameLook& Look)
{
	const auto* DataViz = Cast<ABFBaseDataVizActor>(GetOwner());
	if (DataViz == nullptr)
	{
		return;
	}
	const bool bClosed = PolyLineData->IsClosed();
	for (const FBFSegmentGroup& Group : DataViz->GetSegmentsFromData())
	{
		for (const std::vector<FBFDrawSegment>& Line : BFSegmentGroupExpansion::ExpandSegmentGroup(Group, bClosed))
		{
			for (const FBFDrawSegment& Segment : Line)
			{
				DrawSegment(Batch, Look, Segment);
			}
		}
	}
}

void UBFPolyLineRenderComponent::DrawSegment(UBFLineBatchComponent& Batch, const FFrameLook& Look, const FBFDrawSegment& Segment)
{
	const FBFSelectionKey* Key = Segment.Segment.Key.get();
	auto* First = Key != nullptr ? Cast<UBFNodeData>(Key->SubObject1.Get()) : nullptr;
	auto* Second = Key != nullptr ? Cast<UBFNodeData>(Key->SubObject2.Get()) : nullptr;
	const FVector Start = Place(Look, Segment.Segment.Start);
	const FVector End = Place(Look, Segment.Segment.End);
	const int32 Priority = GetLinePriority(First, Second);
	if (!Segment.bValid)
	{
		Batch.AddDashedLine(Settings.LineType, Settings.LineTypeScale, Settings.LineSizeInvalid, Settings.LineColorInvalid, Start, End,
			GetCachedPlayerController(), Settings.RenderFlagsInvalid, Priority);
		return;
	}
	Batch.AddDashedLine(Settings.LineType, Settings.LineTypeScale, GetLineThickness(Look), GetLineColor(Look), Start, End,
		GetCachedPlayerController(), GetLineRenderFlags(Look), Priority);
}

void UBFPolyLineRenderComponent::DrawNodes(UBFLineBatchComponent& Batch, const FFrameLook& Look) const
{
	const FLinearColor Color = GetPointColor(Look);
	const float Size = Settings.PointSize * ThicknessMultiplier(Look.Theme, Look.State);
	for (const TObjectPtr<UBFNodeData>& Node : PolyLineData->GetNodes())
	{
		if (Node != nullptr)
		{
			Batch.DrawPoint(Place(Look, Node->GetNodeCoords()), Color, Size, DefaultPointRenderFlags);
		}
	}
}

void UBFPolyLineRenderComponent::DrawEdges(UBFLineBatchComponent& Batch, const FFrameLook& Look)
{
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = PolyLineData->GetNodes();
	const FVector Rise = GetUpVector() * EdgeHeight;
	const FLinearColor Color = GetPointColor(Look);
	const uint8 Flags = GetLineRenderFlags(Look);
	const float Base = bUseUnfocusedLineSize ? Settings.LineSizeUnfocused : Settings.LineSize;
	const float Thickness = bEdgesAdaptiveThickness ? GetLineThickness(Look) : Base;
	for (size_t Index = 0; Index < Nodes.size(); ++Index)
	{
		UBFNodeData* Node = Nodes[Index].Get();
		if (Node == nullptr)
		{
			continue;
		}
		UBFNodeData* Next = Nodes[(Index + 1) % Nodes.size()].Get();
		const FVector Start = Place(Look, Node->GetNodeCoords());
		Batch.AddDashedLine(Settings.LineType, Settings.LineTypeScale, Thickness, Color, Start, Start + Rise, GetCachedPlayerController(), Flags,
			GetLinePriority(Node, Next));
	}
}
