// The polyline render component's draw pass: the owner's segment groups expanded into lines, the
// nodes as points and the vertical edges, each in the look of its own selection state, the
// polyline's state, the reference level, the axis it runs along, its validity and the blink.
#include "Platform/Core/Math/Color.h"
#include "Platform/Core/Misc/EnumClassFlags.h"
#include "Source/Brackenfold/Actors/BFPlayerControllerV2.h"
#include "Source/Brackenfold/Actors/DataViz/BFLineBasedDataVizActor.h"
#include "Source/Brackenfold/Actors/DataViz/BFSegmentGroupExpansion.h"
#include "Source/Brackenfold/Actors/DataViz/BFVisibilityLayers.h"
#include "Source/Brackenfold/Components/BFLineBatchComponent.h"
#include "Source/Brackenfold/Components/BFPolyLineRenderComponentNodeOffset.h"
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
#include "Source/Brackenfold/Utils/BFInitializedSingleton.h"
#include "Source/Brackenfold/Utils/BFWorldAccess.h"

#include <algorithm>
#include <cmath>

namespace
{
	constexpr uint8 DrawOnTopRenderFlag = 32;
	// A plan direction within this of an axis runs along it (about 0.06 degrees).
	constexpr double AxisAlignment = 0.9999995;
	// Compared with a squared length, so it stands for a length of 0.0001.
	constexpr double DirectionEpsilonSquared = 1e-8;

	// The key types that count for the polyline as a whole. Node lookups then take the Point keys
	// and segment lookups the other two.
	bool IsPolyLineKeyType(EBFSelectionKeyType Type)
	{
		return Type == EBFSelectionKeyType::Point || Type == EBFSelectionKeyType::LineSegmentTop || Type == EBFSelectionKeyType::LineSegment;
	}

	bool IsSegmentKeyType(EBFSelectionKeyType Type)
	{
		return Type == EBFSelectionKeyType::LineSegmentTop || Type == EBFSelectionKeyType::LineSegment;
	}

	float ThicknessMultiplier(const FBFTheme* Theme, EBFSelectionState State)
	{
		// A missing theme or a state without an entry gives the neutral factor 1, so callers can
		// multiply unconditionally.
		const float* Multiplier = Theme != nullptr ? Theme->ThicknessMultBySelectionState.Find(State) : nullptr;
		return Multiplier != nullptr ? *Multiplier : 1.0f;
	}

	// The theme's colour of a state other than Unselected, black when it has none; else the colour.
	FLinearColor StateColor(const FBFTheme* Theme, std::optional<EBFSelectionState> State, const FLinearColor& Color)
	{
		// Unselected keeps the caller's colour even if the theme has an entry for it.
		if (!State || *State == EBFSelectionState::Unselected || Theme == nullptr)
		{
			return Color;
		}
		const FLinearColor* ByState = Theme->ColorBySelectionState.Find(*State);
		return ByState != nullptr ? *ByState : FLinearColor(0.0f, 0.0f, 0.0f, 1.0f);
	}

	// Ratio 0 gives From and 1 gives To, alpha included. The ratio is not clamped. A channel going
	// from 0.2 to 1.0 at ratio 0.25 becomes 0.4.
	FLinearColor Blend(const FLinearColor& From, const FLinearColor& To, float Ratio)
	{
		return FLinearColor(From.R + (To.R - From.R) * Ratio, From.G + (To.G - From.G) * Ratio, From.B + (To.B - From.B) * Ratio,
			From.A + (To.A - From.A) * Ratio);
	}

	FVector2D PlanDirection(const FVector2D& Start, const FVector2D& End)
	{
		const FVector2D Delta = End - Start;
		const double LengthSquared = Delta.X * Delta.X + Delta.Y * Delta.Y;
		// Avoids dividing by a length near zero. The zero vector returned here passes neither axis
		// test in GetSegmentColor, so such a segment keeps its colour.
		if (LengthSquared <= DirectionEpsilonSquared)
		{
			return FVector2D(0.0, 0.0);
		}
		const double Length = std::sqrt(LengthSquared);
		return FVector2D(Delta.X / Length, Delta.Y / Length);
	}

	UBFNodeData* NodeOf(const std::shared_ptr<FBFSelectionKey>& Key, bool bFirst)
	{
		if (Key == nullptr)
		{
			return nullptr;
		}
		return Cast<UBFNodeData>(bFirst ? Key->SubObject1.Get() : Key->SubObject2.Get());
	}
}

void UBFPolyLineRenderComponent::DrawPolyLine()
{
	UBFPolyLineData* PolyLine = PolyLineData.Get();
	// The helpers below dereference PolyLineData without checking it, so this test has to come
	// before any of them runs.
	if (!IsValid(PolyLine) || PolyLine->HasAnyFlags(RF_BeginDestroyed))
	{
		return;
	}
	UBFLineBatchComponent* Batch = UBFLineBatchComponent::GetGlobal(this);
	if (Batch == nullptr)
	{
		return;
	}
	// Built once and passed to all three passes, so lines, points and edges of a frame agree on
	// the selection state and theme.
	const FFrameLook Look = MakeFrameLook();
	if (ShouldDrawLines(Look.State))
	{
		DrawLines(*Batch, Look);
	}
	if (ShouldDrawPoints(Look.State))
	{
		DrawNodes(*Batch, Look);
	}
	// Edges depend on this flag alone; unlike lines and points they have no override per selection
	// state.
	if (bDefaultDrawEdges)
	{
		DrawEdges(*Batch, Look);
	}
}

UBFPolyLineRenderComponent::FFrameLook UBFPolyLineRenderComponent::MakeFrameLook() const
{
	FFrameLook Look;
	const UBFStyleManager* Styles = BFWorldAccess::GetStyleManagerOrNull(this);
	// A null theme is allowed: the helpers then use factor 1, the component's own colours and no
	// blink.
	Look.Theme = Styles != nullptr ? &Styles->GetTheme() : nullptr;
	Look.Keys = GatherPolyLineKeys();
	Look.State = HighestState(Look.Keys);
	const auto* DataViz = Cast<ABFBaseDataVizActor>(GetOwner());
	Look.bOnReferenceLevel = DataViz != nullptr && DataViz->IsOnReferenceLevel();
	// Without a visibility manager the defaults of FFrameLook stand: no plan view, problems
	// hidden, objects editable.
	if (BFInitializedSingleton<FBFVisibilityManager>::Pin() != nullptr)
	{
		const FBFVisibilityState State = FBFVisibilityManager::GetVisibilityState();
		Look.bPlanView = State.CameraMode == static_cast<int32>(EBFCameraMode::Plan);
		Look.bProblemsVisible = BFVisibilityLayers::IsVisible(State, EBFVisibilityLayerName::Problems);
		Look.bEditable = FBFVisibilityManager::AreObjectsEditable({PolyLineData.Get()});
	}
	const USceneComponent* Root = GetOwner() != nullptr ? GetOwner()->GetRootComponent() : nullptr;
	Look.Placement = Root != nullptr ? Root->GetComponentTransform() : FTransform();
	// With any other kind of owner the alignment stays 2 and the offset 0, which leaves nodes at
	// their own coordinates.
	if (const auto* LineBased = Cast<ABFLineBasedDataVizActor>(GetOwner()))
	{
		Look.NodeAlignment = LineBased->LineSides;
		Look.NodeOffset = LineBased->LineThickness;
	}
	return Look;
}

std::vector<UBFPolyLineRenderComponent::FKeyState> UBFPolyLineRenderComponent::GatherPolyLineKeys() const
{
	std::vector<FKeyState> Keys;
	const UBFDataOwner* Owner = BFWorldAccess::GetDataOwnerOrNull(this);
	const UBFSelectionData* Selection = Owner != nullptr ? Owner->GetSelectionData() : nullptr;
	const UBFPolyLineData* Shown = PolyLineData.Get();
	if (Selection == nullptr || Shown == nullptr)
	{
		return Keys;
	}
	for (const auto& [Key, Driver] : Selection->GetDriverStates())
	{
		if (Key.MainObject.Get() == Shown && IsPolyLineKeyType(Key.KeyType))
		{
			// The entry points at the key instead of copying it, so the list is for use within the
			// frame, while the selection's driver states stay unchanged.
			Keys.push_back({&Key, Driver.State});
		}
	}
	return Keys;
}

EBFSelectionState UBFPolyLineRenderComponent::HighestState(const std::vector<FKeyState>& Keys)
{
	EBFSelectionState Highest = EBFSelectionState::Unselected;
	for (const FKeyState& Entry : Keys)
	{
		// Compares enum values, so the order in which EBFSelectionState declares its states
		// decides which one wins. Reordering them changes the look of the whole polyline.
		Highest = std::max(Highest, Entry.State);
	}
	return Highest;
}

std::optional<EBFSelectionState> UBFPolyLineRenderComponent::FindNodeState(const std::vector<FKeyState>& Keys, const UBFNodeData* Node)
{
	for (const FKeyState& Entry : Keys)
	{
		// A point key may name the node in either sub-object. The first match in selection order
		// wins, even if a later key has a higher state.
		if (Entry.Key->KeyType == EBFSelectionKeyType::Point && (Entry.Key->SubObject1.Get() == Node || Entry.Key->SubObject2.Get() == Node))
		{
			return Entry.State;
		}
	}
	return std::nullopt;
}

std::optional<EBFSelectionState> UBFPolyLineRenderComponent::FindSegmentState(
	const std::vector<FKeyState>& Keys, const UBFNodeData* First, const UBFNodeData* Second)
{
	for (const FKeyState& Entry : Keys)
	{
		if (!IsSegmentKeyType(Entry.Key->KeyType))
		{
			continue;
		}
		const UObject* A = Entry.Key->SubObject1.Get();
		const UObject* B = Entry.Key->SubObject2.Get();
		// Direction does not matter: a key stored for nodes 2 and 1 also answers for 1 and 2.
		if ((A == First && B == Second) || (A == Second && B == First))
		{
			return Entry.State;
		}
	}
	return std::nullopt;
}

// This and the two getters below gather the keys anew on each call. Drawing code uses the list in
// FFrameLook instead, which saves a pass over the selection for every node and segment.
EBFSelectionState UBFPolyLineRenderComponent::GetPolyLineSelectionState() const { return HighestState(GatherPolyLineKeys()); }

std::optional<EBFSelectionState> UBFPolyLineRenderComponent::GetNodeSelectionState(const UBFNodeData* Node) const
{
	return FindNodeState(GatherPolyLineKeys(), Node);
}

std::optional<EBFSelectionState> UBFPolyLineRenderComponent::GetSegmentSelectionState(const UBFNodeData* First, const UBFNodeData* Second) const
{
	return FindSegmentState(GatherPolyLineKeys(), First, Second);
}

bool UBFPolyLineRenderComponent::ShouldDrawLines(EBFSelectionState State) const
{
	const bool* Override = OverrideSelectionStateToDrawLines.Find(State);
	return Override != nullptr ? *Override : bDefaultDrawLines;
}

bool UBFPolyLineRenderComponent::ShouldDrawPoints(EBFSelectionState State) const
{
	const UBFPolyLineData* PolyLine = PolyLineData.Get();
	// A lone point that is allowed to stand by itself shows only while the polyline has a state
	// above Unselected. This case ignores both the override map and bDefaultDrawPoints.
	if (PolyLine->NumNodes() == 1 && EnumHasAnyFlags(PolyLine->GetAttributes(), EBFPolylineAttributes::SinglePointAllowed))
	{
		return State != EBFSelectionState::Unselected;
	}
	const bool* Override = OverrideSelectionStateToDrawPoints.Find(State);
	return Override != nullptr ? *Override : bDefaultDrawPoints;
}

int32 UBFPolyLineRenderComponent::GetLinePriority(UBFNodeData* First, UBFNodeData* Second) const
{
	if (!SelectionIdLookup.IsBound())
	{
		return UBFLineBatchComponent::NoPriority;
	}
	// The lookup returns a uint16, so a bound provider yields 0 to 65535, widened to int32.
	return SelectionIdLookup.Execute(PolyLineData.Get(), First, Second);
}

uint8 UBFPolyLineRenderComponent::GetLineRenderFlags(const FFrameLook& Look) const
{
	// Later choices replace earlier ones whole; flags are not combined. With Settings at 4, a
	// component override of 8 gives 8, an entry for the polyline's state replaces that, and the
	// reference level always ends at DrawOnTopRenderFlag.
	uint8 Flags = RenderFlagsOverride.value_or(Settings.RenderFlags);
	if (const uint8* ByState = OverrideSelectionStateToRenderFlags.Find(Look.State))
	{
		Flags = *ByState;
	}
	return Look.bOnReferenceLevel ? DrawOnTopRenderFlag : Flags;
}

float UBFPolyLineRenderComponent::GetBlinkRatio(const FFrameLook& Look, EEasingFunc Function) const
{
	if (FlashTimeRemaining <= 0.0f || FlashDuration <= 0.0f || Look.Theme == nullptr)
	{
		return 0.0f;
	}
	// The input is the share of time left, so the blink starts strong and fades: 0.3 s left of 0.5
	// s feeds 0.6 into the easing.
	return static_cast<float>(FEasing::Ease(0.0, 1.0, FlashTimeRemaining / FlashDuration, Function, 2.0, 2));
}

float UBFPolyLineRenderComponent::GetSegmentThickness(
	const FFrameLook& Look, const UBFNodeData* First, const UBFNodeData* Second, bool bApplyStateMultiplier) const
{
	// Returns before the state and blink factors, so lines on the reference level keep one
	// constant width.
	if (Look.bOnReferenceLevel)
	{
		return Settings.LineSizeUnfocused;
	}
	float Thickness = bUseUnfocusedLineSize ? Settings.LineSizeUnfocused : Settings.LineSize;
	if (bApplyStateMultiplier)
	{
		const std::optional<EBFSelectionState> State = FindSegmentState(Look.Keys, First, Second);
		Thickness *= ThicknessMultiplier(Look.Theme, State.value_or(EBFSelectionState::Unselected));
		// A segment without a key of its own also takes the Hovered factor once anything else on
		// the polyline is active. With a base of 2 and factors of 1 for Unselected and 1.5 for
		// Hovered, it is drawn at 3. A segment that has a key uses only its own state's factor.
		if (!State && Look.State != EBFSelectionState::Unselected)
		{
			Thickness *= ThicknessMultiplier(Look.Theme, EBFSelectionState::Hovered);
		}
	}
	if (Look.Theme != nullptr && FlashTimeRemaining > 0.0f)
	{
		const FBFBlinkSettings& Blink = Look.Theme->BlinkSettings;
		// Adding 1 keeps the blink from shrinking the line to nothing as the ratio falls. With a
		// multiplier of 1.5 the factor is 3 at ratio 1 and 1.5 at ratio 0.
		Thickness *= (GetBlinkRatio(Look, Blink.BlinkLineThicknessEasingFunction) + 1.0f) * Blink.BlinkLineThicknessMultiplier;
	}
	return Thickness;
}

FLinearColor UBFPolyLineRenderComponent::GetReferenceLevelColor(const FFrameLook& Look) const
{
	return Look.bPlanView && Look.Theme != nullptr ? FLinearColor(Look.Theme->PlanViewRefrenceLineColor) : Settings.LineColorUnfocused;
}

FLinearColor UBFPolyLineRenderComponent::GetSegmentColor(const FFrameLook& Look, const FBFKeyedLineSegment& Segment) const
{
	// The colour is settled in layers, each replacing the one before: selection state, reference
	// level, axis, and last the blink, which is mixed in. Changing the order changes which cue
	// wins; an axis colour, for example, hides the selected colour.
	const std::optional<EBFSelectionState> State = FindSegmentState(Look.Keys, NodeOf(Segment.Key, true), NodeOf(Segment.Key, false));
	FLinearColor Color = StateColor(Look.Theme, State, bUseUnfocusedLineColor ? Settings.LineColorUnfocused : Settings.LineColor);
	if (Look.bOnReferenceLevel)
	{
		Color = GetReferenceLevelColor(Look);
	}
	if (bAxisBasedColor && Look.Theme != nullptr)
	{
		// Uses the segment's own coordinates, before the owner's transform, so turning the owner
		// does not change which axis a segment counts as.
		const FVector2D Direction = PlanDirection(Segment.Start, Segment.End);
		// The absolute value treats both directions alike. A run of (10, 0.001) has X of about
		// 0.999999995 and counts as along X; (10, 0.02) has about 0.999998 and does not.
		if (std::abs(Direction.X) >= AxisAlignment)
		{
			Color = Look.Theme->InferencePointData.XAxisColor;
		}
		if (std::abs(Direction.Y) >= AxisAlignment)
		{
			Color = Look.Theme->InferencePointData.YAxisColor;
		}
	}
	if (Look.Theme != nullptr)
	{
		const float Blink = GetBlinkRatio(Look, Look.Theme->BlinkSettings.BlinkLineColorEasingFunction);
		if (Blink > 0.0f)
		{
			Color = Blend(Color, FLinearColor(Look.Theme->BlinkSettings.BlinkColor), Blink);
		}
	}
	return Color;
}

// Nodes and vertical edges share this colour. It takes neither the axis colours nor the blink, and
// the reference level overrides the node's state.
FLinearColor UBFPolyLineRenderComponent::GetNodeColor(const FFrameLook& Look, const UBFNodeData* Node) const
{
	const FLinearColor Own = bUseUnfocusedLineColor ? Settings.LineColorUnfocused : Settings.PointColor;
	const FLinearColor Color = StateColor(Look.Theme, FindNodeState(Look.Keys, Node), Own);
	return Look.bOnReferenceLevel ? GetReferenceLevelColor(Look) : Color;
}

FVector UBFPolyLineRenderComponent::Place(const FFrameLook& Look, const FVector2D& Point) const
{
	// The vertical offset goes in before the transform, so it follows the owner's rotation and
	// scale.
	return Look.Placement.TransformPosition(FVector(Point.X, Point.Y, VerticalOffset));
}

FVector2D UBFPolyLineRenderComponent::OffsetNode(const FFrameLook& Look, size_t Index, float Share) const
{
	const std::vector<TObjectPtr<UBFNodeData>>& Nodes = PolyLineData->GetNodes();
	const size_t Count = Nodes.size();
	// Adding Count before subtracting keeps the unsigned index from wrapping below zero: with 4
	// nodes, index 0 has 3 as previous and 1 as next. Callers must pass an index whose node is not
	// null.
	const UBFNodeData* Previous = Nodes[(Index + Count - 1) % Count].Get();
	const UBFNodeData* Next = Nodes[(Index + 1) % Count].Get();
	const FVector2D Point = Nodes[Index]->GetNodeCoords();
	if (Previous == nullptr || Next == nullptr)
	{
		return Point;
	}
	// For a corner at (10, 0) between (0, 0) and (10, 10), the edge normals (0, -1) and (1, 0)
	// give a bisector of about (0.71, -0.71). Alignment 4 with thickness 2 and share 1 then puts
	// the node near (11.41, -1.41).
	return BFPolyLineNodeOffset::ComputeOffsetPoint(Point, Previous->GetNodeCoords(), Next->GetNodeCoords(), Look.NodeAlignment, Look.NodeOffset * Share);
}

void UBFPolyLineRenderComponent::DrawLines(UBFLineBatchComponent& Batch, const FFrameLook& Look)
{
	const auto* DataViz = Cast<ABFBaseDataVizActor>(GetOwner());
	// The segments come from the owner, so without a data actor no lines are drawn. Nodes and
	// edges are read from the polyline and do not need one.
	if (DataViz == nullptr)
	{
		return;
	}
	const bool bClosed = PolyLineData->IsClosed();
	for (const FBFSegmentGroup& Group : DataViz->GetSegmentsFromData())
	{
		for (const std::vector<FBFDrawSegment>& Run : BFSegmentGroupExpansion::ExpandSegmentGroup(Group, bClosed))
		{
			DrawSegments(Batch, Look, Run);
		}
	}
}

void UBFPolyLineRenderComponent::DrawSegments(UBFLineBatchComponent& Batch, const FFrameLook& Look, const std::vector<FBFDrawSegment>& Run)
{
	// Flags and controller are the same for the whole run, so they are fetched once; only an
	// invalid segment departs from these flags.
	const uint8 RunFlags = GetLineRenderFlags(Look);
	ABFPlayerControllerV2* Controller = GetCachedPlayerController();
	for (const FBFDrawSegment& Drawn : Run)
	{
		UBFNodeData* First = NodeOf(Drawn.Segment.Key, true);
		UBFNodeData* Second = NodeOf(Drawn.Segment.Key, false);
		float Thickness = GetSegmentThickness(Look, First, Second, /*bApplyStateMultiplier=*/true);
		FLinearColor Color = GetSegmentColor(Look, Drawn.Segment);
		uint8 Flags = RunFlags;
		// While the Problems layer is visible, an invalid segment turns red on top of everything
		// chosen before, including state, axis and blink colours. Its thickness is kept.
		if (Look.bProblemsVisible && !Drawn.bValid)
		{
			Color = FLinearColor(FColor(255, 0, 0, 255));
			Flags = DrawOnTopRenderFlag;
		}
		// Lines of a polyline that can't be edited are drawn at half width, whatever width was
		// worked out above.
		if (!Look.bEditable)
		{
			Thickness *= 0.5f;
		}
		Batch.AddDashedLine(Settings.LineType, Settings.LineTypeScale, Thickness, Color, Place(Look, Drawn.Segment.Start),
			Place(Look, Drawn.Segment.End), Controller, Flags, GetLinePriority(First, Second));
	}
}

void UBFPolyLineRenderComponent::DrawNodes(UBFLineBatchComponent& Batch, const FFrameLook& Look) const
{
	// The loop walks a copy, but OffsetNode indexes the polyline's own list with the same index,
	// so nodes must not be added or removed while drawing.
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = PolyLineData->GetNodes();
	for (size_t Index = 0; Index < Nodes.size(); ++Index)
	{
		const UBFNodeData* Node = Nodes[Index].Get();
		if (Node == nullptr)
		{
			continue;
		}
		// A node without a key counts as Unselected, so a theme entry for that state still scales
		// its size.
		const EBFSelectionState State = FindNodeState(Look.Keys, Node).value_or(EBFSelectionState::Unselected);
		const float Size = Settings.PointSize * ThicknessMultiplier(Look.Theme, State);
		// Points use their own flags, not the line flags, so the reference level does not bring
		// them on top. They are moved by the full thickness.
		Batch.DrawPoint(Place(Look, OffsetNode(Look, Index, 1.0f)), GetNodeColor(Look, Node), Size, DefaultPointRenderFlags);
	}
}

void UBFPolyLineRenderComponent::DrawEdges(UBFLineBatchComponent& Batch, const FFrameLook& Look)
{
	const std::vector<TObjectPtr<UBFNodeData>> Nodes = PolyLineData->GetNodes();
	// Added after placement, so the edge's height follows the component's up direction and is not
	// scaled by the owner's transform in Place.
	const FVector Rise = GetUpVector() * EdgeHeight;
	const uint8 Flags = GetLineRenderFlags(Look);
	ABFPlayerControllerV2* Controller = GetCachedPlayerController();
	const size_t Count = Nodes.size();
	for (size_t Index = 0; Index < Count; ++Index)
	{
		UBFNodeData* Node = Nodes[Index].Get();
		if (Node == nullptr)
		{
			continue;
		}
		UBFNodeData* Previous = Nodes[(Index + Count - 1) % Count].Get();
		UBFNodeData* Next = Nodes[(Index + 1) % Count].Get();
		// Edges stand at half the offset of the points: with a thickness of 0.2 the edge is moved
		// 0.1 along the bisector and the point 0.2.
		const FVector Start = Place(Look, OffsetNode(Look, Index, 0.5f));
		// The width comes from the segment arriving at the node, while the priority below comes
		// from the one leaving it. With bEdgesAdaptiveThickness off, selection does not widen
		// edges, but a blink still does.
		const float Thickness = GetSegmentThickness(Look, Previous, Node, bEdgesAdaptiveThickness);
		Batch.AddDashedLine(Settings.LineType, Settings.LineTypeScale, Thickness, GetNodeColor(Look, Node), Start, Start + Rise, Controller, Flags,
			GetLinePriority(Node, Next));
	}
}
