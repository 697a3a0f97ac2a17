/*
 * Turns a list of spine nodes and a side mode for each segment into a closed outline. The drawable
 * from MakeDrawable adds and removes nodes and modes together, so there is one mode fewer than
 * there are nodes. Its preview and GetOutline both rebuild the outline from those lists, which
 * yields nothing until Drawable is set. CanPlacePoint uses the same widths to judge a new corner
 * before it is added.
 */
#include "Source/Brackenfold/Tools/BFSpineDrawingTool.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Reflection/Registration.h"
#include "Source/Brackenfold/Data/BFNodeData.h"
#include "Source/Brackenfold/Tools/BFDrawable.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"

#include <cmath>

namespace
{
// Single precision's 1e-8.
constexpr double SmallSquaredLength = 9.99999993922529e-9;
// cos 90° in double precision.
constexpr double Cos90 = 6.123233995736766e-17;

// The limit is on the squared length, so vectors up to about 0.0001 long become zero. A segment of
// no length then adds no offset instead of dividing by almost nothing.
FVector2D UnitOrZero(const FVector2D& Vector)
{
	const double SquaredLength = Vector.SizeSquared();
	return SquaredLength > SmallSquaredLength ? Vector / std::sqrt(SquaredLength) : FVector2D(0.0, 0.0);
}

// Turns by +90°: (1,0) becomes (0,1), apart from a remainder near 6e-17 that the Cos90 terms leave
// in X.
FVector2D LeftNormal(const FVector2D& D)
{
	return UnitOrZero(FVector2D(D.X * Cos90 - D.Y, D.X + D.Y * Cos90));
}

FVector2D RightNormal(const FVector2D& D)
{
	return UnitOrZero(FVector2D(D.X * Cos90 + D.Y, -D.X + D.Y * Cos90));
}

// The width a side mode gives the side that the turn v (its sign) lies on.
float WidthForTurn(uint8 Mode, float Turn, float HalfWidth)
{
	// A positive turn means that the spine bends to the right, so the right side lies inside the
	// bend. With a half width of 1000, mode 1 then gives 2000 and mode 2 gives 0; for a negative
	// turn they swap.
	if (Mode == 1)
	{
		return Turn >= 0.0f ? 2.0f * HalfWidth : 0.0f;
	}
	if (Mode == 2)
	{
		return Turn >= 0.0f ? 0.0f : 2.0f * HalfWidth;
	}
	return HalfWidth;
}
}

void UBFSpineDrawingTool::GetSideWidths(size_t Segment, double& OutLeft, double& OutRight) const
{
	// A segment without a stored mode counts as centred. With a half width of 1000 the left and
	// right widths are 1000/1000, 0/2000 and 2000/0 for modes 0, 1 and 2, so the total stays 2000.
	const uint8 Mode = Segment < SegmentSideModes.size() ? SegmentSideModes[Segment] : 0;
	const double Width = static_cast<double>(HalfWidth);
	OutLeft = Mode == 0 ? Width : Mode == 1 ? 0.0 : 2.0 * Width;
	OutRight = Mode == 0 ? Width : Mode == 1 ? 2.0 * Width : 0.0;
}

std::shared_ptr<FBFDrawable> UBFSpineDrawingTool::MakeDrawable()
{
	// CurrentSideMode is not reset, so a new spine starts with the side mode used last.
	SpineNodes.clear();
	SegmentSideModes.clear();
	OutlinePoints.clear();
	auto NewDrawable = std::make_shared<FBFDrawable>(nullptr, FBFDrawable::FGetNodes::CreateWeakLambda(this, [this]() { return SpineNodes; }),
		FBFDrawable::FAddNode::CreateWeakLambda(this,
			[this](const FVector2D& Point) {
				// The first node starts no segment and so brings no mode. Three nodes leave two
				// modes.
				if (!SpineNodes.empty())
				{
					SegmentSideModes.push_back(CurrentSideMode);
				}
				UBFNodeData* Node = NewObject<UBFNodeData>(this);
				SpineNodes.emplace_back(Node);
				Node->SetNodeCoords(Point);
			}),
		FBFDrawable::FHasEnoughNodes::CreateWeakLambda(this, [this]() { return SpineNodes.size() > 1; }),
		FBFDrawable::FRemoveLastNode::CreateWeakLambda(this,
			[this]() {
				if (!SpineNodes.empty())
				{
					SpineNodes.pop_back();
				}
				if (!SegmentSideModes.empty())
				{
					SegmentSideModes.pop_back();
				}
			}),
		FBFDrawable::FOnCurrentNodeMoved::CreateLambda([]() {}));
	NewDrawable->PreviewPoints = FBFDrawable::FGetPreviewPoints::CreateWeakLambda(this, [this]() {
		RebuildOutline();
		std::vector<FVector2D> Points = OutlinePoints;
		// Repeats the first point at the end so that the preview line closes.
		if (Points.size() >= 3)
		{
			Points.push_back(Points.front());
		}
		return Points;
	});
	return NewDrawable;
}

void UBFSpineDrawingTool::RebuildOutline()
{
	OutlinePoints.clear();
	// Guarantees at least two nodes; with fewer, N - 2 below would wrap around, being unsigned.
	if (Drawable == nullptr || !Drawable->HasEnoughNodes())
	{
		return;
	}
	std::vector<FVector2D> P;
	P.reserve(SpineNodes.size());
	for (const UBFNodeData* Node : SpineNodes)
	{
		// A null node still takes a place, so indices in P match those in SpineNodes and the side
		// modes.
		P.push_back(Node != nullptr ? Node->GetNodeCoords() : FVector2D(0.0, 0.0));
	}
	const size_t N = P.size();
	std::vector<FVector2D> Left(N);
	std::vector<FVector2D> Right(N);
	for (size_t I = 0; I < N; ++I)
	{
		// An end has just one segment and is cut square to it. A centred spine from (0,0) to
		// (5000,0) with half width 1000 gets left points at Y = 1000 and right points at Y =
		// -1000.
		if (I == 0 || I == N - 1)
		{
			const size_t Segment = I == 0 ? 0 : N - 2;
			const FVector2D Direction = P[Segment + 1] - P[Segment];
			double WidthLeft = 0.0;
			double WidthRight = 0.0;
			GetSideWidths(Segment, WidthLeft, WidthRight);
			Left[I] = P[I] + LeftNormal(Direction) * WidthLeft;
			Right[I] = P[I] + RightNormal(Direction) * WidthRight;
			continue;
		}
		const FVector2D In = P[I] - P[I - 1];
		const FVector2D Out = P[I + 1] - P[I];
		double InLeft = 0.0;
		double InRight = 0.0;
		double OutLeft = 0.0;
		double OutRight = 0.0;
		GetSideWidths(I - 1, InLeft, InRight);
		GetSideWidths(I, OutLeft, OutRight);
		// A corner is where the offset lines of the two segments meet. For (0,0), (5000,0),
		// (5000,5000), centred at 1000, the left corner is (4000,1000) and the right one
		// (6000,-1000).
		const bool bLeft = BFUtils2D::IntersectLines(P[I] + LeftNormal(In) * InLeft, P[I + 1] + LeftNormal(Out) * OutLeft, In, Out, Left[I]);
		const bool bRight = BFUtils2D::IntersectLines(P[I] + RightNormal(In) * InRight, P[I + 1] + RightNormal(Out) * OutRight, In, Out, Right[I]);
		if (!bLeft || !bRight)
		{
			// Straight on (or a zero-length segment): both sides along the corner's miter.
			const FVector2D Miter = BFUtils2D::GetMiterVector(P[I], P[I - 1], P[I + 1]);
			// The miter uses the incoming segment's widths, so a change of side mode on a straight
			// run shows only after this node.
			if (!bLeft)
			{
				Left[I] = P[I] - Miter * InLeft;
			}
			if (!bRight)
			{
				Right[I] = P[I] + Miter * InRight;
			}
		}
	}
	// Left points run forward and right points backward, so the ring goes around the spine instead
	// of crossing it.
	OutlinePoints = Left;
	OutlinePoints.insert(OutlinePoints.end(), Right.rbegin(), Right.rend());
}

std::vector<FVector2D> UBFSpineDrawingTool::GetOutline()
{
	if (Drawable != nullptr)
	{
		// The node under the cursor is brought up to date first, so the outline includes its
		// latest position.
		if (CurrentNode != nullptr && bCurrentNodeMoved)
		{
			Drawable->OnCurrentNodeMoved();
		}
		RebuildOutline();
	}
	return OutlinePoints;
}

void UBFSpineDrawingTool::CycleSideMode()
{
	if (Drawable == nullptr || SpineNodes.size() < 2 || SegmentSideModes.empty())
	{
		return;
	}
	// Steps 0, 1, 2 and back to 0. CurrentSideMode takes the new value too, so segments added
	// later continue with it.
	const uint8 Next = static_cast<uint8>((SegmentSideModes.back() + 1) % 3);
	SegmentSideModes.back() = Next;
	if (SpineNodes.size() == 2)
	{
		SegmentSideModes.front() = Next;
	}
	CurrentSideMode = Next;
}

bool UBFSpineDrawingTool::CanPlacePoint(const FVector2D& Point) const
{
	std::vector<uint8> Modes = SegmentSideModes;
	if (bPreviewSuppressed)
	{
		Modes.push_back(CurrentSideMode);
	}
	const size_t Count = SpineNodes.size();
	const size_t Needed = bPreviewSuppressed ? 2 : 3;
	if (Count < Needed || Modes.size() < 2)
	{
		return true;
	}
	// With the preview suppressed the lists end at the last placed node, which is the corner;
	// otherwise they end with the cursor's own node and the corner is the one before. Two nodes or
	// three respectively both give index 1.
	const size_t CornerIndex = bPreviewSuppressed ? Count - 1 : Count - 2;
	if (SpineNodes[CornerIndex] == nullptr || SpineNodes[CornerIndex - 1] == nullptr)
	{
		return true;
	}
	const FVector2D Corner = SpineNodes[CornerIndex]->GetNodeCoords();
	const FVector2D Previous = SpineNodes[CornerIndex - 1]->GetNodeCoords();
	const FVector2D Q = ToDrawingSpace(Point);
	const float Length = static_cast<float>(FVector2D::Distance(Q, Corner));
	if (Length <= 1e-8f)
	{
		return false;
	}
	const FVector2D New = UnitOrZero(Q - Corner);
	const FVector2D Back = UnitOrZero(Previous - Corner);
	const float Cross = static_cast<float>(Back.X * New.Y - Back.Y * New.X);
	const float Dot = static_cast<float>(Back.X * New.X + Back.Y * New.Y);
	const float Degrees = std::atan2(Cross, Dot) * 57.2957763671875f;
	// The angle runs from the direction back along the spine to the new segment: near ±π the spine
	// goes straight on, near 0 it folds back.
	const float Turn = Degrees * 0.017453292f;
	const float PreviousWidth = WidthForTurn(Modes[Modes.size() - 2], Turn, HalfWidth);
	const float NewWidth = WidthForTurn(Modes.back(), Turn, HalfWidth);
	const float Sine = std::sin(std::abs(Turn));
	// With no turn to speak of the quotient has no meaning: carrying straight on is always fine,
	// folding straight back never is.
	if (std::abs(Sine) < 1e-6f)
	{
		return std::abs(Turn) > 1.5707963f;
	}
	// The right side is the distance along the new segment to the inner corner of the outline.
	// With both widths 1000, a right angle needs 1000, while a sharp angle of 45° needs (707 +
	// 1000) / 0.707, about 2414.
	return Length >= (std::cos(std::abs(Turn)) * NewWidth + PreviousWidth) / Sine;
}

IMPLEMENT_CLASS(UBFSpineDrawingTool, "/Script/Brackenfold")
{
	Class.Property("SpineNodes", &ThisClass::SpineNodes, CPF_Protected | CPF_Transient);
}
