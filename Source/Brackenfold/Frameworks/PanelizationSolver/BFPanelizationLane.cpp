/*
 * Divides one lane into panels, in a frame where the lane runs along Y and Start and End are the X
 * of its sides. Prepare has to run first: it turns the stations into the sorted list Cuts, adds
 * the lane's own ends and picks the cut to start from. PanelizeWithRetries then repeats
 * AttemptPanelize, which moves from CurrentCutIndex to a later cut and covers the strip between
 * CurrentChain, the line reached so far, and the next line. Strips with two bearing cuts in reach
 * get supported panels, the others are filled with unsupported ones. CurrentChain, CurrentCutIndex
 * and UsedCuts carry the progress between attempts.
 */
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationLane.h"

#include "Source/Brackenfold/BFConsoleVariables.h"
#include "Source/Brackenfold/Data/Structures/BFProductVariant.h"
#include "Source/Brackenfold/Frameworks/PanelizationSolver/BFPanelizationGeometry.h"
#include "Source/Brackenfold/Utils/BFAssertionReport.h"
#include "Source/Brackenfold/Utils/Geometry/BFPolygon2D.h"
#include "Source/Brackenfold/Utils/Geometry/BFUtils2D.h"
#include "Source/Brackenfold/Utils/Geometry/Boolean/BFUtils2DBoolean.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

using BFPanelizationGeometry::CrossesDirection;
using BFPanelizationGeometry::HighestY;
using BFPanelizationGeometry::LowestY;

namespace
{
const FVector2D LaneDirection(0.0, 1.0);

bool WithinOne(const FVector2D& A, const FVector2D& B)
{
	return (A - B).SizeSquared() <= 1.0;
}

bool FirstSegmentTouches(const FBFPanelizationStation& Station, const std::vector<FVector2D>& Outline)
{
	return Station.Points.size() >= 2 && BFUtils2D::SegmentTouchesLoop(Station.Points[0], Station.Points[1], Outline, 1.0f);
}

bool AnySegmentTouches(const std::vector<FVector2D>& Points, const std::vector<FVector2D>& Outline)
{
	for (std::size_t Index = 0; Index + 1 < Points.size(); ++Index)
	{
		if (BFUtils2D::SegmentTouchesLoop(Points[Index], Points[Index + 1], Outline, 1.0f))
		{
			return true;
		}
	}
	return false;
}

double MeanY(const std::vector<FVector2D>& Points)
{
	double Sum = 0.0;
	for (const FVector2D& Point : Points)
	{
		Sum += Point.Y;
	}
	return Points.empty() ? 0.0 : Sum / static_cast<double>(Points.size());
}

// The larger Y of the first two points, the sort key along the lane.
float LeadingTop(const FBFPanelizationStation& Station)
{
	// The second index falls back to 0 for a station of one point; the station must have at least
	// one.
	return std::max(static_cast<float>(Station.Points[0].Y), static_cast<float>(Station.Points[std::min<std::size_t>(1, Station.Points.size() - 1)].Y));
}

float LeadingBottom(const FBFPanelizationStation& Station)
{
	return std::min(static_cast<float>(Station.Points[0].Y), static_cast<float>(Station.Points[std::min<std::size_t>(1, Station.Points.size() - 1)].Y));
}

// Moves an end that lies beyond a side of the lane onto that side: onto the station's crossing
// with the side line, or straight across when the end segment runs along it.
void ClampEndToSide(FVector2D& End, const FVector2D& Neighbour, double SideX, const FBox2D& LaneBox)
{
	const double Run = Neighbour.X - End.X;
	double Y = End.Y;
	// A station from (-10,0) to (10,20) moved to a side at X 0 has a Run of 20 and gets Y = 0 + 20
	// * 10 / 20 = 10. When Run is almost zero the division is skipped and the end keeps its Y.
	if (std::abs(Run) > 1e-8)
	{
		Y = End.Y + (Neighbour.Y - End.Y) * (SideX - End.X) / Run;
	}
	End = FVector2D(SideX, std::clamp(Y, LaneBox.Min.Y, LaneBox.Max.Y));
}
}

FBFPolygon2D FBFPanelizationLane::MakeLanePolygon() const
{
	return FBFPolygon2D(Loops);
}

void FBFPanelizationLane::Prepare(const std::vector<FBFPanelizationStation>& FoundStations)
{
	Cuts.clear();
	StartCutIndex = -1;
	if (Loops.empty() || Loops.front().empty())
	{
		bPrepared = true;
		return;
	}
	const std::vector<FVector2D>& Outline = Loops.front();
	const FBox2D LaneBox(Outline);

	// A continuous station that runs along the lane and touches it blocks the lane. No station
	// then becomes a cut, so Cuts holds only the lane ends. AttemptPanelize does not count those
	// as bearing, and the lane is filled with unsupported panels.
	for (const FBFPanelizationStation& Found : FoundStations)
	{
		if (Found.Points.size() >= 2 && Found.bContinuous && !CrossesDirection(Found.Points, LaneDirection) && FirstSegmentTouches(Found, Outline))
		{
			bBlocked = true;
		}
	}
	if (!bBlocked)
	{
		for (const FBFPanelizationStation& Found : FoundStations)
		{
			if (Found.Points.size() < 2 || !CrossesDirection(Found.Points, LaneDirection))
			{
				continue;
			}
			if (Found.Kind == FBFPanelizationStation::ColumnLineKind)
			{
				// A column line is taken whole or not at all: one point outside the outline drops
				// it. The other stations need only touch the outline, and their overhanging ends
				// are pulled in to the sides.
				const bool bAllInside = std::all_of(Found.Points.begin(), Found.Points.end(), [&](const FVector2D& Point) {
					return BFUtils2D::ClassifyPointAgainstPolygon(Point, Outline, 1.0f) != BFUtils2D::PointOutside;
				});
				if (bAllInside)
				{
					Cuts.push_back(Found);
				}
				continue;
			}
			if (!AnySegmentTouches(Found.Points, Outline))
			{
				continue;
			}
			FBFPanelizationStation Cut = Found;
			// Running from low to high X makes First the end near the lane's lower side and Last
			// the one near the upper side, so each is tested against its own side only.
			if (Cut.Points.front().X > Cut.Points.back().X)
			{
				std::reverse(Cut.Points.begin(), Cut.Points.end());
			}
			FVector2D& First = Cut.Points.front();
			FVector2D& Last = Cut.Points.back();
			if (First.X < LaneBox.Min.X)
			{
				ClampEndToSide(First, Cut.Points[1], LaneBox.Min.X, LaneBox);
			}
			if (Last.X > LaneBox.Max.X)
			{
				ClampEndToSide(Last, Cut.Points[Cut.Points.size() - 2], LaneBox.Max.X, LaneBox);
			}
			Cuts.push_back(std::move(Cut));
		}
	}

	// The lane's own ends: the edges that run across it.
	std::vector<FBFPanelizationStation> Ends;
	// An edge that spans more than 1 in X counts as an end, edges of inner loops included; edges
	// that run along Y do not.
	for (const std::vector<FVector2D>& Loop : Loops)
	{
		for (std::size_t Index = 0; Index < Loop.size(); ++Index)
		{
			const FVector2D& A = Loop[Index];
			const FVector2D& B = Loop[(Index + 1) % Loop.size()];
			if (std::abs(A.X - B.X) > 1.0)
			{
				FBFPanelizationStation LaneEnd;
				LaneEnd.Points = {A, B};
				LaneEnd.Kind = FBFPanelizationStation::LaneEndKind;
				LaneEnd.bBearing = true;
				Ends.push_back(std::move(LaneEnd));
			}
		}
	}
	if (Ends.size() == 2)
	{
		Cuts.insert(Cuts.end(), Ends.begin(), Ends.end());
	}
	else if (!Ends.empty())
	{
		// A notch or a hole gives more than two such edges. Only the lowest and the highest by
		// mean Y then bound the lane.
		std::stable_sort(Ends.begin(), Ends.end(), [](const FBFPanelizationStation& A, const FBFPanelizationStation& B) { return MeanY(A.Points) < MeanY(B.Points); });
		Cuts.push_back(Ends.front());
		Cuts.push_back(Ends.back());
	}

	// Lane ends follow the winding of their loop, so they can run either way. BuildCutLine joins
	// the back of one cut to the front of another, which works only when all cuts run from low to
	// high X.
	for (FBFPanelizationStation& Cut : Cuts)
	{
		if (Cut.Points[1].X < Cut.Points[0].X)
		{
			std::reverse(Cut.Points.begin(), Cut.Points.end());
		}
	}
	// Merge sort: the tolerant comparison is not a strict order, and a stable sort never leaves
	// the range whatever the comparison answers.
	std::stable_sort(Cuts.begin(), Cuts.end(), [](const FBFPanelizationStation& A, const FBFPanelizationStation& B) {
		const float TopA = LeadingTop(A);
		const float TopB = LeadingTop(B);
		if (std::abs(TopA - TopB) > 1e-4f)
		{
			return TopA < TopB;
		}
		return MeanY(A.Points) < MeanY(B.Points);
	});

	const auto IsLaneEnd = [](const FBFPanelizationStation& Cut) { return Cut.Kind == FBFPanelizationStation::LaneEndKind; };
	const auto FirstEnd = std::find_if(Cuts.begin(), Cuts.end(), IsLaneEnd);
	if (FirstEnd != Cuts.end())
	{
		// A support whose top lies beyond a lane end sorts outside it. The swaps put a lane end at
		// the front and at the back of the list again, so the last cut ChooseLength falls back on
		// is a lane end.
		std::iter_swap(Cuts.begin(), FirstEnd);
		const auto LastEnd = std::find_if(Cuts.rbegin(), Cuts.rend(), IsLaneEnd);
		std::iter_swap(Cuts.rbegin(), LastEnd);
		// The sort goes by the upper Y, which on a slanted edge does not tell which end reaches
		// lowest. The start is therefore picked by the lower Y, and the earlier index wins a tie.
		float Lowest = std::numeric_limits<float>::max();
		for (std::size_t Index = 0; Index < Cuts.size(); ++Index)
		{
			if (IsLaneEnd(Cuts[Index]) && LeadingBottom(Cuts[Index]) < Lowest)
			{
				Lowest = LeadingBottom(Cuts[Index]);
				StartCutIndex = static_cast<int32>(Index);
			}
		}
	}

	for (FBFPanelizationStation& Cut : Cuts)
	{
		// A station may touch the lane with a later segment only. It stays a cut, but it no longer
		// stops a panel the way a continuous one does.
		Cut.bContinuous = Cut.bContinuous && FirstSegmentTouches(Cut, Outline);
	}
	bPrepared = true;
}

void FBFPanelizationLane::PanelizeWithRetries(const FBFProductVariant& Variant)
{
	if (std::abs(End - Start) <= 1.0f)
	{
		return;
	}
	bStarted = true;
	// Without an end edge there is no line to start from: the lane stays empty.
	if (StartCutIndex < 0 || StartCutIndex >= static_cast<int32>(Cuts.size()))
	{
		return;
	}
	int32 Attempts = 0;
	// True means that another attempt is due, not that a panel was added. After the first attempt
	// every true result has raised CurrentCutIndex, which is what ends the loop. The report is
	// made once and does not stop it.
	while (AttemptPanelize(Variant))
	{
		if (++Attempts == AttemptsBeforeReport)
		{
			BF_REPORT_FAILED_ASSERTION("It took  %d attempts (or more) to panelize a lane. Infinite loop?", AttemptsBeforeReport);
		}
	}
}

float FBFPanelizationLane::ChooseLength(const FBFProductVariant& Variant)
{
	int32 Strategy = CVarPanelizerLengthStrategy.GetValueOnAnyThread() % 3;
	// Strategy 0 takes the full blank length, 1 measures to the next support, and 2 draws one of
	// these afresh for each attempt.
	if (Strategy == 2)
	{
		Strategy = static_cast<int32>(Generator() & 1u);
	}
	if (Strategy == 0)
	{
		return static_cast<float>(Variant.PanelProperties.PanelBlankSize.Y);
	}
	if (Strategy == 1)
	{
		const int32 Last = static_cast<int32>(Cuts.size()) - 1;
		for (int32 Index = CurrentCutIndex + 1; Index <= Last; ++Index)
		{
			// The last cut is accepted whatever its kind, so the final stretch gets a length too.
			// With the chain's lowest Y at 10 and the next support's highest at 250, the length is
			// 240.
			if (!UsedCuts.contains(Index) && (Index == Last || Cuts[Index].Kind == FBFPanelizationStation::SupportKind))
			{
				return HighestY(Cuts[Index].Points) - LowestY(CurrentChain);
			}
		}
	}
	// Zero makes AttemptPanelize end the lane.
	return 0.0f;
}

bool FBFPanelizationLane::AttemptPanelize(const FBFProductVariant& Variant)
{
	if (StartCutIndex < 0 || StartCutIndex >= static_cast<int32>(Cuts.size()))
	{
		return false;
	}
	// The first attempt only lays the start line; panels need a second line to reach to.
	if (CurrentChain.empty())
	{
		std::set<int32> ChainSet;
		CurrentChain = BuildCutLine(StartCutIndex, ChainSet);
		UsedCuts = std::move(ChainSet);
		CurrentCutIndex = StartCutIndex;
		return true;
	}
	const int32 NumCuts = static_cast<int32>(Cuts.size());
	// An attempt that ran out of cuts leaves CurrentCutIndex at NumCuts, so this test has to come
	// before BuildCutLine uses it as an index.
	if (CurrentCutIndex + 1 >= NumCuts)
	{
		return false;
	}
	if (!Panels.empty())
	{
		// The joint follows the current line again, and the scratch set keeps that walk from
		// changing UsedCuts.
		std::set<int32> Scratch;
		JointLines.push_back(BuildCutLine(CurrentCutIndex, Scratch));
	}

	const float Length = ChooseLength(Variant);
	// The negated test also stops on a NaN. FillToCutLine relies on a positive length, since it
	// advances by that much per step.
	if (!(Length > 0.0f))
	{
		return false;
	}
	const float Reach = LowestY(CurrentChain) + Length;

	int32 EndIndex = -1;
	// Looks for the furthest unused cut within reach. From a lowest Y of 0 with length 480 the
	// limit is 481, so of cuts with highest Y 240, 470 and 600 the one at 470 is chosen and the
	// one at 600 ends the search.
	for (int32 Index = CurrentCutIndex + 1; Index < NumCuts; ++Index)
	{
		if (UsedCuts.contains(Index))
		{
			continue;
		}
		if (HighestY(Cuts[Index].Points) > Reach + 1.0f)
		{
			break;
		}
		EndIndex = Index;
		// A panel does not run on past a continuous cut. The end may still move to a later
		// continuous cut that meets this one end to end, within 1, and lies within the reach.
		if (Cuts[Index].bContinuous)
		{
			const FBFPanelizationStation& Wall = Cuts[Index];
			for (int32 Later = Index + 1; Later < NumCuts; ++Later)
			{
				const FBFPanelizationStation& Joined = Cuts[Later];
				if (!Joined.bContinuous)
				{
					continue;
				}
				if (HighestY(Joined.Points) > Reach)
				{
					break;
				}
				if ((Joined.Points[0] - Wall.Points[1]).SizeSquared() < 1.0 || (Joined.Points[1] - Wall.Points[0]).SizeSquared() < 1.0)
				{
					EndIndex = Later;
				}
			}
			break;
		}
	}
	if (EndIndex > CurrentCutIndex)
	{
		// The starting cut counts as well, lane ends do not. From a lane end at 0 with supports at
		// 240 and 470 in reach the count is 2 and the strip is supported; with only the one at 240
		// it is 1 and the strip goes to the fill below.
		int32 NumBearing = 0;
		for (int32 Index = CurrentCutIndex; Index <= EndIndex; ++Index)
		{
			const FBFPanelizationStation& Cut = Cuts[Index];
			NumBearing += (Cut.Kind == FBFPanelizationStation::SupportKind || Cut.Kind == FBFPanelizationStation::ColumnLineKind) && Cut.bBearing ? 1 : 0;
		}
		if (NumBearing < 2)
		{
			EndIndex = -1;
		}
	}
	else
	{
		EndIndex = -1;
	}

	if (EndIndex < 0)
	{
		// Cuts in UsedCuts are already part of the current line, so the fill has to aim at the
		// next one outside it.
		do
		{
			++CurrentCutIndex;
		} while (CurrentCutIndex < NumCuts && UsedCuts.contains(CurrentCutIndex));
		if (CurrentCutIndex >= NumCuts)
		{
			return true;
		}
		std::set<int32> ChainSet;
		FPolyline Next = BuildCutLine(CurrentCutIndex, ChainSet);
		// This has to run before CurrentChain is replaced, because the fill starts from it.
		FillToCutLine(Next, Length);
		CurrentChain = std::move(Next);
		UsedCuts = std::move(ChainSet);
		return true;
	}

	std::set<int32> ChainSet;
	FPolyline Next = BuildCutLine(EndIndex, ChainSet);
	UsedCuts = std::move(ChainSet);
	const FBFPolygon2D LanePolygon = MakeLanePolygon();
	// Clipping to the lane can split an area, for example round a hole. Each piece becomes its own
	// panel and lists only the instances of the cuts that touch it, each once.
	for (const FPolyline& Area : GetPanelAreas(CurrentChain, Next))
	{
		for (const FBFPolygon2D& Piece : BFUtils2D::IntersectPolygons(FBFPolygon2D(std::vector<FPolyline>{Area}), LanePolygon))
		{
			std::vector<const FBFProductInstance*> Supports;
			for (int32 Index = CurrentCutIndex; Index <= EndIndex; ++Index)
			{
				if (!FirstSegmentTouches(Cuts[Index], Piece.Points))
				{
					continue;
				}
				for (const FBFProductInstance* Instance : Cuts[Index].Instances)
				{
					if (std::find(Supports.begin(), Supports.end(), Instance) == Supports.end())
					{
						Supports.push_back(Instance);
					}
				}
			}
			AddPanel(Piece.Points, Variant.PanelProperties.EdgeGap, std::move(Supports), true);
		}
	}
	CurrentChain = std::move(Next);
	CurrentCutIndex = EndIndex;
	return true;
}

FBFPanelizationLane::FPolyline FBFPanelizationLane::BuildCutLine(int32 StationIndex, std::set<int32>& InOutUsed) const
{
	const FBFPanelizationStation& Station = Cuts[static_cast<std::size_t>(StationIndex)];
	std::set<int32> Visited{StationIndex};
	InOutUsed.insert(StationIndex);
	std::vector<FVector2D> Line{Station.Points[0], Station.Points[std::min<std::size_t>(1, Station.Points.size() - 1)]};
	// The cap keeps joined cuts from lifting the line above this station's own top, which is what
	// AttemptPanelize measured against the reach.
	const float Cap = std::max(static_cast<float>(Line[0].Y), static_cast<float>(Line[1].Y));
	const bool bLaneEndsOnly = Station.Kind == FBFPanelizationStation::LaneEndKind;

	// Extends one side until it reaches the lane's edge; bFront extends before the first point.
	const auto Extend = [&](bool bFront) {
		while (bFront ? Line.front().X > Start + 1.0 : Line.back().X < End - 1.0)
		{
			const FVector2D& EndPoint = bFront ? Line.front() : Line.back();
			int32 Chosen = -1;
			for (int32 Index = 0; Index < static_cast<int32>(Cuts.size()); ++Index)
			{
				const FBFPanelizationStation& Candidate = Cuts[static_cast<std::size_t>(Index)];
				if (Visited.contains(Index) || (bLaneEndsOnly && Candidate.Kind != FBFPanelizationStation::LaneEndKind))
				{
					continue;
				}
				if (WithinOne(bFront ? Candidate.Points.back() : Candidate.Points.front(), EndPoint))
				{
					// Every cut that meets this end is marked as visited, though only the first by
					// index is followed. Each round therefore uses up a cut or returns, so the
					// loop ends.
					Visited.insert(Index);
					Chosen = Chosen < 0 ? Index : Chosen;
				}
			}
			if (Chosen < 0)
			{
				// With no cut to follow, the line goes straight across to the side. In a lane from
				// X 0 to 96, a lone support from (20,100) to (60,100) becomes (0,100), (20,100),
				// (60,100), (96,100).
				const FVector2D Side(bFront ? Start : End, std::min(static_cast<float>(EndPoint.Y), Cap));
				Line.insert(bFront ? Line.begin() : Line.end(), Side);
				return;
			}
			const FBFPanelizationStation& Next = Cuts[static_cast<std::size_t>(Chosen)];
			FVector2D Point = bFront ? Next.Points.front() : Next.Points[std::min<std::size_t>(1, Next.Points.size() - 1)];
			Point.Y = std::min(Point.Y, static_cast<double>(Cap));
			Line.insert(bFront ? Line.begin() : Line.end(), Point);
			InOutUsed.insert(Chosen);
		}
	};
	Extend(true);
	Extend(false);
	return Line;
}

std::vector<FBFPanelizationLane::FPolyline> FBFPanelizationLane::GetPanelAreas(const FPolyline& Current, const FPolyline& Next) const
{
	bool bCross = false;
	for (std::size_t A = 0; A + 1 < Current.size() && !bCross; ++A)
	{
		for (std::size_t B = 0; B + 1 < Next.size() && !bCross; ++B)
		{
			FVector2D Crossing;
			if (BFUtils2D::IntersectSegments(Current[A], Current[A + 1], Next[B], Next[B + 1], Crossing, 0.0f))
			{
				// Lines that meet within 1 of a segment's end do not count as crossing, so a
				// shared end point keeps the simple ring.
				bCross = (Crossing - Current[A]).SizeSquared() > 1.0 && (Crossing - Current[A + 1]).SizeSquared() > 1.0
					&& (Crossing - Next[B]).SizeSquared() > 1.0 && (Crossing - Next[B + 1]).SizeSquared() > 1.0;
			}
		}
	}
	// Reversing one line makes the two close into a loop: (0,0), (96,0) and (0,240), (96,240) give
	// (96,0), (0,0), (0,240), (96,240).
	FPolyline Ring(Current.rbegin(), Current.rend());
	Ring.insert(Ring.end(), Next.begin(), Next.end());
	if (!bCross)
	{
		return {Ring};
	}
	std::vector<FPolyline> Areas;
	// Lines that cross give a ring that intersects itself, so it is split into separate faces
	// first.
	for (const FBFPolygon2D& Face : BFUtils2D::OverlayPolygonSet({FBFPolygon2D(std::vector<FPolyline>{Ring})}))
	{
		Areas.push_back(Face.Points);
	}
	return Areas;
}

void FBFPanelizationLane::FillToCutLine(const FPolyline& Next, float Length)
{
	float Bottom = LowestY(CurrentChain);
	FPolyline From = CurrentChain;
	const FBFPolygon2D LanePolygon = MakeLanePolygon();
	for (bool bLast = false; !bLast;)
	{
		// Each step lays one strip of Length. From 0 with length 240 to a cut line at 600,
		// straight lines at 240 and 480 come first, and the third strip ends on the cut line
		// itself.
		const float Reach = Bottom + Length;
		FPolyline To;
		if (HighestY(Next) < Reach)
		{
			To = Next;
			// A sloping cut line may dip below the last straight line; raising those points keeps
			// the strip from folding back over the one before.
			for (FVector2D& Point : To)
			{
				Point.Y = std::max(Point.Y, static_cast<double>(Bottom));
			}
			bLast = true;
		}
		else
		{
			To = {FVector2D(Start, Reach), FVector2D(End, Reach)};
		}
		for (const FPolyline& Area : GetPanelAreas(From, To))
		{
			for (const FBFPolygon2D& Piece : BFUtils2D::IntersectPolygons(FBFPolygon2D(std::vector<FPolyline>{Area}), LanePolygon))
			{
				AddPanel(Piece.Points, 0.0f, {}, false);
			}
		}
		From = std::move(To);
		Bottom = Reach;
	}
}

void FBFPanelizationLane::AddPanel(const std::vector<FVector2D>& OuterRing, float Inset, std::vector<const FBFProductInstance*> Supports, bool bSupported)
{
	FBFPanelizationPanel Panel;
	Panel.Outline = OuterRing;
	if (Panel.Outline.size() > 3)
	{
		BFUtils2D::RemoveCollinearPoints(Panel.Outline, /*bClosed=*/true);
	}
	Panel.InsetOutline = BFUtils2D::ComputeOffsetPoints(Panel.Outline, Inset);
	FVector2D Sum(0.0, 0.0);
	for (const FVector2D& Point : Panel.InsetOutline)
	{
		Sum += Point;
	}
	// This is the mean of the inset corners, not the centre of the area; an inset without points
	// gives the origin.
	Panel.Center = Panel.InsetOutline.empty() ? Sum : Sum / static_cast<double>(Panel.InsetOutline.size());
	Panel.CachedCenter = Panel.Center;

	if (LaneIndex > MaxLanes)
	{
		BF_REPORT_FAILED_ASSERTION("There's more than the supported number of lanes in this region!");
	}
	// Numbers start at 1, so lane L uses the ids from L * MaxPanelsPerLane + 1 to (L + 1) *
	// MaxPanelsPerLane and lanes within the limits never share one. Past a limit the panel is
	// reported but still added.
	const int64 Number = static_cast<int64>(Panels.size()) + 1;
	if (Number > MaxPanelsPerLane)
	{
		BF_REPORT_FAILED_ASSERTION("There's more than the supported number of panels in this lane!");
	}
	// Computed in 64 bits; past the limits above the id wraps like the identities it feeds.
	Panel.Id = static_cast<int32>(static_cast<uint32>(Number + static_cast<int64>(LaneIndex) * MaxPanelsPerLane));
	Panel.bSupported = bSupported;
	Panel.SupportingInstances = std::move(Supports);
	Panels.push_back(std::move(Panel));
}
