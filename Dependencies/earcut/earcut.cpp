#include "Dependencies/earcut/earcut.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace mapbox::detail
{
namespace
{

// One vertex of a ring kept as a circular doubly linked list. Splitting a polygon along a
// diagonal duplicates the two end vertices, so several nodes can share one point index.
struct Node
{
	std::uint32_t i = 0;
	double x = 0.0;
	double y = 0.0;
	Node* prev = nullptr;
	Node* next = nullptr;
	// Position on the z-order curve, and the node's entry in the z-ordered index of the ring
	// being clipped (valid while zGeneration is that index's).
	std::int32_t z = 0;
	std::uint32_t zSlot = 0;
	std::uint32_t zGeneration = 0;
	// A hole of a single point stays in the outline even where it is collinear.
	bool steiner = false;
	// Unlinked from its ring.
	bool removed = false;
	// The last bridge search that met this node in the bridge index.
	std::uint32_t bridgeStamp = 0;
};

// With this many holes, the bridge of each hole is searched in bands of the outline instead of
// along the whole outline.
constexpr std::size_t BridgeIndexMinHoles = 4;

// Larger inputs search the points of a candidate ear along the z-order curve.
constexpr std::size_t HashingThreshold = 80;

// The coordinate-to-integer conversion of the z-order curve wraps like a 32-bit conversion
// of a number: truncation towards zero, modulo 2^32, and 0 for NaN and infinities.
std::int32_t wrap_to_int32(double Value)
{
	if (Value > -2147483649.0 && Value < 2147483648.0)
	{
		return static_cast<std::int32_t>(Value);
	}
	if (!std::isfinite(Value))
	{
		return 0;
	}
	const double Truncated = std::trunc(Value);
	const double Modulo = std::fmod(Truncated, 4294967296.0);
	const double Positive = Modulo < 0.0 ? Modulo + 4294967296.0 : Modulo;
	return static_cast<std::int32_t>(static_cast<std::uint32_t>(Positive));
}

// NaN wins, as it does where a larger extent is chosen.
double max_or_nan(double A, double B)
{
	if (std::isnan(A) || std::isnan(B))
	{
		return std::numeric_limits<double>::quiet_NaN();
	}
	return A > B ? A : B;
}

// The scale of the z-order curve counts as off when it is zero or NaN.
bool is_on(double InvSize)
{
	return InvSize != 0.0 && !std::isnan(InvSize);
}

// The first of three values that no later one beats, as std::min and std::max of a list pick
// (a NaN first stays; a later NaN is passed over).
template <typename Beats>
double first_best(double A, double B, double C, Beats bBeats)
{
	double Best = A;
	if (bBeats(B, Best))
	{
		Best = B;
	}
	if (bBeats(C, Best))
	{
		Best = C;
	}
	return Best;
}

double min_of(double A, double B, double C)
{
	return first_best(A, B, C, [](double X, double Y) { return X < Y; });
}

double max_of(double A, double B, double C)
{
	return first_best(A, B, C, [](double X, double Y) { return X > Y; });
}

double area(const Node* P, const Node* Q, const Node* R)
{
	return (Q->y - P->y) * (R->x - Q->x) - (Q->x - P->x) * (R->y - Q->y);
}

bool equals(const Node* A, const Node* B)
{
	return A->x == B->x && A->y == B->y;
}

bool point_in_triangle(double Ax, double Ay, double Bx, double By, double Cx, double Cy, double Px, double Py)
{
	return (Cx - Px) * (Ay - Py) - (Ax - Px) * (Cy - Py) >= 0 && (Ax - Px) * (By - Py) - (Bx - Px) * (Ay - Py) >= 0 &&
		(Bx - Px) * (Cy - Py) - (Cx - Px) * (By - Py) >= 0;
}

int sign(double Value)
{
	return Value > 0 ? 1 : Value < 0 ? -1 : 0;
}

// Q lies within the box spanned by P and R (used for collinear P, Q, R).
bool on_segment(const Node* P, const Node* Q, const Node* R)
{
	return Q->x <= std::max(P->x, R->x) && Q->x >= std::min(P->x, R->x) && Q->y <= std::max(P->y, R->y) &&
		Q->y >= std::min(P->y, R->y);
}

bool intersects(const Node* P1, const Node* Q1, const Node* P2, const Node* Q2)
{
	const int O1 = sign(area(P1, Q1, P2));
	const int O2 = sign(area(P1, Q1, Q2));
	const int O3 = sign(area(P2, Q2, P1));
	const int O4 = sign(area(P2, Q2, Q1));
	if (O1 != O2 && O3 != O4)
	{
		return true;
	}
	return (O1 == 0 && on_segment(P1, P2, Q1)) || (O2 == 0 && on_segment(P1, Q2, Q1)) ||
		(O3 == 0 && on_segment(P2, P1, Q2)) || (O4 == 0 && on_segment(P2, Q1, Q2));
}

// The diagonal A-B crosses an edge of A's ring that touches neither end.
bool intersects_polygon(const Node* A, const Node* B)
{
	const Node* P = A;
	do
	{
		if (P->i != A->i && P->next->i != A->i && P->i != B->i && P->next->i != B->i && intersects(P, P->next, A, B))
		{
			return true;
		}
		P = P->next;
	} while (P != A);
	return false;
}

// The diagonal A-B leaves A into the inside of the ring.
bool locally_inside(const Node* A, const Node* B)
{
	return area(A->prev, A, A->next) < 0 ? area(A, B, A->next) >= 0 && area(A, A->prev, B) >= 0
										 : area(A, B, A->prev) < 0 || area(A, A->next, B) < 0;
}

// The midpoint of A-B is inside the ring (even-odd rule).
bool middle_inside(const Node* A, const Node* B)
{
	const Node* P = A;
	bool bInside = false;
	const double Px = (A->x + B->x) / 2;
	const double Py = (A->y + B->y) / 2;
	do
	{
		if (((P->y > Py) != (P->next->y > Py)) && P->next->y != P->y &&
			(Px < (P->next->x - P->x) * (Py - P->y) / (P->next->y - P->y) + P->x))
		{
			bInside = !bInside;
		}
		P = P->next;
	} while (P != A);
	return bInside;
}

bool sector_contains_sector(const Node* M, const Node* P)
{
	return area(M->prev, M, P->prev) < 0 && area(P->next, M, M->next) < 0;
}

bool is_valid_diagonal(const Node* A, const Node* B)
{
	if (A->next->i == B->i || A->prev->i == B->i || intersects_polygon(A, B))
	{
		return false;
	}
	const bool bVisible = locally_inside(A, B) && locally_inside(B, A) && middle_inside(A, B);
	// A visible diagonal must not leave two sectors facing each other; a zero-length one is
	// fine between two convex corners.
	return (bVisible && (area(A->prev, A, B->prev) != 0 || area(A, B->prev, B) != 0)) ||
		(equals(A, B) && area(A->prev, A, A->next) > 0 && area(B->prev, B, B->next) > 0);
}

// The bits of a byte spread to the even bits of 16.
constexpr std::array<std::uint16_t, 256> SpreadTable = []
{
	std::array<std::uint16_t, 256> Table{};
	for (std::uint32_t Byte = 0; Byte < 256; ++Byte)
	{
		std::uint32_t Spread = 0;
		for (std::uint32_t Bit = 0; Bit < 8; ++Bit)
		{
			Spread |= ((Byte >> Bit) & 1u) << (2 * Bit);
		}
		Table[Byte] = static_cast<std::uint16_t>(Spread);
	}
	return Table;
}();

// The bits of a coordinate spread to the even bits, as the shift-and-mask steps below do; a value
// of 16 bits (every point of the outline's box) takes two table reads.
std::uint32_t spread_bits(std::uint32_t Value)
{
	if (Value < 0x10000u)
	{
		return SpreadTable[Value & 0xFFu] | (static_cast<std::uint32_t>(SpreadTable[Value >> 8]) << 16);
	}
	Value = (Value | (Value << 8)) & 0x00FF00FFu;
	Value = (Value | (Value << 4)) & 0x0F0F0F0Fu;
	Value = (Value | (Value << 2)) & 0x33333333u;
	return (Value | (Value << 1)) & 0x55555555u;
}

std::int32_t z_order(double X, double Y, double MinX, double MinY, double InvSize)
{
	const std::uint32_t Ux = spread_bits(static_cast<std::uint32_t>(wrap_to_int32((X - MinX) * InvSize)));
	const std::uint32_t Uy = spread_bits(static_cast<std::uint32_t>(wrap_to_int32((Y - MinY) * InvSize)));
	return static_cast<std::int32_t>(Ux | (Uy << 1));
}

// Twice the area of the ring of points [Start, End), positive for a clockwise ring (y up). Kept
// apart so that the sum stays in a register.
[[gnu::noinline]] double signed_area(const double* Coords, std::size_t Start, std::size_t End)
{
	double Sum = 0;
	for (std::size_t I = Start, J = End - 1; I < End; J = I++)
	{
		Sum += (Coords[2 * J] - Coords[2 * I]) * (Coords[2 * I + 1] + Coords[2 * J + 1]);
	}
	return Sum;
}

// One node of the z-ordered index, with its code and coordinates at hand so that the search
// for points inside a candidate ear walks contiguous memory.
struct ZEntry
{
	std::int32_t z;
	bool removed;
	double x;
	double y;
	Node* node;
};

// Sorts the entries by code, keeping ring order among equal codes (a stable sort): a radix sort
// on the bytes of the code, the sign bit flipped so that the bytes order as the signed codes do.
// Bytes that all entries share need no pass.
void sort_by_code(std::vector<ZEntry>& Entries, std::vector<ZEntry>& Buffer)
{
	constexpr std::size_t Bytes = 4;
	const std::size_t Count = Entries.size();
	if (Count < 2)
	{
		return;
	}
	const auto Key = [](const ZEntry& Entry) { return static_cast<std::uint32_t>(Entry.z) ^ 0x80000000u; };
	std::size_t Counts[Bytes][256] = {};
	for (const ZEntry& Entry : Entries)
	{
		const std::uint32_t Code = Key(Entry);
		for (std::size_t Byte = 0; Byte < Bytes; ++Byte)
		{
			++Counts[Byte][(Code >> (8 * Byte)) & 0xFFu];
		}
	}
	Buffer.resize(Count);
	ZEntry* From = Entries.data();
	ZEntry* To = Buffer.data();
	for (std::size_t Byte = 0; Byte < Bytes; ++Byte)
	{
		std::size_t* const Offsets = Counts[Byte];
		if (Offsets[(Key(*From) >> (8 * Byte)) & 0xFFu] == Count)
		{
			continue;
		}
		std::size_t Start = 0;
		for (std::size_t Value = 0; Value < 256; ++Value)
		{
			const std::size_t InBucket = Offsets[Value];
			Offsets[Value] = Start;
			Start += InBucket;
		}
		for (std::size_t K = 0; K < Count; ++K)
		{
			To[Offsets[(Key(From[K]) >> (8 * Byte)) & 0xFFu]++] = From[K];
		}
		std::swap(From, To);
	}
	if (From != Entries.data())
	{
		std::copy(From, From + Count, Entries.data());
	}
}

// Nodes live in blocks that never move; the first block holds every node that linking the
// rings and bridging the holes needs. Blocks are kept from call to call on a thread, so a call
// that fits the blocks of an earlier one allocates no node.
class NodeArena
{
public:
	void reset(std::size_t FirstBlock)
	{
		if (Blocks.empty() || Sizes.front() < FirstBlock)
		{
			Blocks.clear();
			Sizes.clear();
			add_block(FirstBlock);
		}
		Block = 0;
		Used = 0;
	}

	Node* make(std::uint32_t I, double X, double Y)
	{
		if (Used == Sizes[Block]) [[unlikely]]
		{
			next_block();
		}
		Node* Made = &Blocks[Block][Used++];
		*Made = Node{.i = I, .x = X, .y = Y};
		return Made;
	}

	// Count nodes side by side, left for the caller to fill.
	Node* make_run(std::size_t Count)
	{
		if (Used + Count > Sizes[Block]) [[unlikely]]
		{
			next_block(Count);
		}
		Node* Made = &Blocks[Block][Used];
		Used += Count;
		return Made;
	}

private:
	std::vector<std::unique_ptr<Node[]>> Blocks;
	std::vector<std::size_t> Sizes;
	std::size_t Block = 0;
	std::size_t Used = 0;

	[[gnu::noinline]] void next_block(std::size_t AtLeast = 1)
	{
		if (Block + 1 == Blocks.size())
		{
			add_block(std::max({std::size_t(64), Sizes[Block], AtLeast}));
		}
		else if (Sizes[Block + 1] < AtLeast)
		{
			// No node lives in the blocks after the current one.
			Blocks[Block + 1] = std::make_unique<Node[]>(AtLeast);
			Sizes[Block + 1] = AtLeast;
		}
		++Block;
		Used = 0;
	}

	void add_block(std::size_t Size)
	{
		Blocks.push_back(std::make_unique<Node[]>(Size));
		Sizes.push_back(Size);
	}
};

// Horizontal bands over the outline while holes are bridged into it: each band lists the nodes
// that lie in it and the nodes whose edge to their next node reaches into it. Entries go stale
// when nodes are unlinked or edges change; a search checks every entry against the live ring, and
// every changed edge is entered again.
class BridgeIndex
{
public:
	void reset(std::size_t BandCount, double InMinY, double InMaxY)
	{
		const std::size_t Count = std::max<std::size_t>(1, BandCount);
		for (std::vector<Node*>& Band : EdgeBands)
		{
			Band.clear();
		}
		for (std::vector<Node*>& Band : NodeBands)
		{
			Band.clear();
		}
		EdgeBands.resize(Count);
		NodeBands.resize(Count);
		MinY = InMinY;
		InvBand = InMaxY > InMinY ? static_cast<double>(Count) / (InMaxY - InMinY) : 0.0;
		Stamp = 0;
	}

	[[nodiscard]] std::size_t band_of(double Y) const
	{
		const double Band = (Y - MinY) * InvBand;
		if (!(Band > 0))
		{
			return 0;
		}
		return std::min(EdgeBands.size() - 1, static_cast<std::size_t>(Band));
	}

	void add_node(Node* P) { NodeBands[band_of(P->y)].push_back(P); }

	// Enters the edge from P to its next node.
	void add_edge(Node* P)
	{
		const std::size_t First = band_of(std::min(P->y, P->next->y));
		const std::size_t Last = band_of(std::max(P->y, P->next->y));
		for (std::size_t Band = First; Band <= Last; ++Band)
		{
			EdgeBands[Band].push_back(P);
		}
	}

	[[nodiscard]] const std::vector<Node*>& edges_at(double Y) const { return EdgeBands[band_of(Y)]; }
	[[nodiscard]] const std::vector<Node*>& nodes_in_band(std::size_t Band) const { return NodeBands[Band]; }
	[[nodiscard]] std::size_t band_count() const { return NodeBands.size(); }
	std::uint32_t next_stamp() { return ++Stamp; }
	// Scratch of one search: the edges met at the nearest x.
	std::vector<Node*>& hits() { return Hits; }

private:
	std::vector<std::vector<Node*>> EdgeBands;
	std::vector<std::vector<Node*>> NodeBands;
	std::vector<Node*> Hits;
	double MinY = 0;
	double InvBand = 0;
	std::uint32_t Stamp = 0;
};

// A ring waiting for a clipping pass.
struct Work
{
	Node* Ear;
	// As wide as the pointer, so that an entry is read back as it was written.
	std::size_t Pass;
};

// What a triangulation needs besides its output, kept per thread and reused by the next call.
struct Scratch
{
	NodeArena Nodes;
	std::vector<ZEntry> ZOrder;
	std::vector<ZEntry> ZBuffer;
	std::vector<std::int32_t> ZCodes;
	std::vector<Work> Stack;
	std::vector<Node*> Queue;
	BridgeIndex Bridges;
};

class Triangulator
{
public:
	Triangulator(std::span<const double> InCoords, std::size_t HoleCount, std::vector<std::uint32_t>& OutIndices, Scratch& InScratch)
		: Coords(InCoords)
		, Indices(OutIndices)
		, Nodes(InScratch.Nodes)
		, ZOrder(InScratch.ZOrder)
		, ZBuffer(InScratch.ZBuffer)
		, ZCodes(InScratch.ZCodes)
		, Stack(InScratch.Stack)
		, Queue(InScratch.Queue)
		, Bridges(InScratch.Bridges)
	{
		Nodes.reset(InCoords.size() / 2 + 2 * HoleCount + 8);
		ZOrder.clear();
		Stack.clear();
		Queue.clear();
	}

	void run(std::span<const std::size_t> HoleStarts)
	{
		const std::size_t PointCount = Coords.size() / 2;
		const std::size_t OuterEnd = HoleStarts.empty() ? PointCount : std::min(HoleStarts.front(), PointCount);
		Node* Outer = linked_list(0, OuterEnd, true);
		if (!Outer || Outer->next == Outer->prev)
		{
			return;
		}
		if (!HoleStarts.empty())
		{
			Outer = eliminate_holes(HoleStarts, PointCount, Outer);
		}

		if (PointCount > HashingThreshold)
		{
			MinX = Coords[0];
			MinY = Coords[1];
			double MaxX = MinX;
			double MaxY = MinY;
			for (std::size_t Point = 1; Point < OuterEnd; ++Point)
			{
				const double X = Coords[2 * Point];
				const double Y = Coords[2 * Point + 1];
				if (X < MinX)
				{
					MinX = X;
				}
				if (Y < MinY)
				{
					MinY = Y;
				}
				if (X > MaxX)
				{
					MaxX = X;
				}
				if (Y > MaxY)
				{
					MaxY = Y;
				}
			}
			const double Size = max_or_nan(MaxX - MinX, MaxY - MinY);
			InvSize = Size != 0 ? 32767 / Size : 0;
			bAllWithin = is_on(InvSize) && std::isfinite(InvSize) && all_within(MaxX, MaxY);
			bIndexOnDemand = Visit != nullptr && bAllWithin;
		}

		clip_all(Outer);
	}

private:
	std::span<const double> Coords;
	std::vector<std::uint32_t>& Indices;
public:
	TriangleVisitor Visit = nullptr;
	void* VisitContext = nullptr;
	bool bStopped = false;
private:
	NodeArena& Nodes;
	double MinX = 0;
	double MinY = 0;
	double InvSize = 0;
	// The ring being clipped in z order. Removed nodes stay as marked entries, compacted away
	// once they make up a quarter of it.
	std::vector<ZEntry>& ZOrder;
	std::vector<ZEntry>& ZBuffer;
	// The codes of ZOrder, side by side.
	std::vector<std::int32_t>& ZCodes;
	// Every point lies in the outline's box, so that each quantised coordinate grows with the
	// coordinate and a point in a box has its code's bits of x and of y within the box's.
	bool bAllWithin = false;
	std::vector<Work>& Stack;
	std::vector<Node*>& Queue;
	BridgeIndex& Bridges;
	// Whether the bridge index follows the changes of the ring.
	bool bBridgeIndexing = false;
	// A search that may stop early tests its first ears by walking the ring and builds the z-order
	// index of a ring only once those walks have cost about as much. Both tests answer alike when
	// every point lies in the outline's box (codes then grow with each coordinate), so this is done
	// only then.
	bool bIndexOnDemand = false;
	bool bRingIndexed = false;
	std::size_t WalkBudget = 0;
	std::size_t ZRemoved = 0;
	std::uint32_t ZGeneration = 0;

	void remove_node(Node* P)
	{
		P->next->prev = P->prev;
		P->prev->next = P->next;
		P->removed = true;
		if (bBridgeIndexing)
		{
			Bridges.add_edge(P->prev);
		}
		if (P->zGeneration == ZGeneration && ZGeneration != 0)
		{
			ZOrder[P->zSlot].removed = true;
			++ZRemoved;
		}
	}

	void compact_z_order()
	{
		std::size_t Kept = 0;
		for (const ZEntry& Entry : ZOrder)
		{
			if (!Entry.removed)
			{
				Entry.node->zSlot = static_cast<std::uint32_t>(Kept);
				ZCodes[Kept] = Entry.z;
				ZOrder[Kept++] = Entry;
			}
		}
		ZOrder.resize(Kept);
		ZCodes.resize(Kept);
		ZRemoved = 0;
	}

	Node* new_node(std::uint32_t I, double X, double Y)
	{
		return Nodes.make(I, X, Y);
	}

	// Links the points [Start, End) into a ring of the wanted winding; a closing point equal to
	// the first is dropped.
	Node* linked_list(std::size_t Start, std::size_t End, bool bClockwise)
	{
		if (Start >= End)
		{
			return nullptr;
		}
		const bool bForward = bClockwise == (signed_area(Coords.data(), Start, End) > 0);
		const std::size_t Count = End - Start;
		Node* const Ring = Nodes.make_run(Count);
		// The ring in the order its points are taken, linked in place: node K follows node K-1.
		for (std::size_t K = 0; K < Count; ++K)
		{
			const std::size_t Point = bForward ? Start + K : End - 1 - K;
			Ring[K] = Node{.i = static_cast<std::uint32_t>(Point), .x = Coords[2 * Point], .y = Coords[2 * Point + 1],
				.prev = &Ring[K == 0 ? Count - 1 : K - 1], .next = &Ring[K + 1 == Count ? 0 : K + 1]};
		}
		Node* Last = &Ring[Count - 1];
		if (equals(Last, Last->next))
		{
			remove_node(Last);
			Last = Last->next;
		}
		return Last;
	}

	// Every point lies in the box from (MinX, MinY) to (MaxX, MaxY).
	bool all_within(double MaxX, double MaxY) const
	{
		for (std::size_t K = 0; K + 1 < Coords.size(); K += 2)
		{
			if (!(Coords[K] >= MinX && Coords[K] <= MaxX && Coords[K + 1] >= MinY && Coords[K + 1] <= MaxY))
			{
				return false;
			}
		}
		return true;
	}

	// Removes duplicate and collinear points between Start and End.
	Node* filter_points(Node* Start, Node* End = nullptr)
	{
		if (!Start)
		{
			return Start;
		}
		if (!End)
		{
			End = Start;
		}
		Node* P = Start;
		bool bAgain = false;
		do
		{
			bAgain = false;
			if (!P->steiner && (equals(P, P->next) || area(P->prev, P, P->next) == 0))
			{
				remove_node(P);
				P = End = P->prev;
				if (P == P->next)
				{
					break;
				}
				bAgain = true;
			}
			else
			{
				P = P->next;
			}
		} while (bAgain || P != End);
		return End;
	}

	// Joins A and B by a diagonal, splitting the ring in two; answers the copy of B that
	// starts the second ring.
	Node* split_polygon(Node* A, Node* B)
	{
		Node* A2 = new_node(A->i, A->x, A->y);
		Node* B2 = new_node(B->i, B->x, B->y);
		Node* An = A->next;
		Node* Bp = B->prev;

		A->next = B;
		B->prev = A;
		A2->next = An;
		An->prev = A2;
		B2->next = A2;
		A2->prev = B2;
		Bp->next = B2;
		B2->prev = Bp;
		return B2;
	}

	Node* eliminate_holes(std::span<const std::size_t> HoleStarts, std::size_t PointCount, Node* Outer)
	{
		for (std::size_t Hole = 0; Hole < HoleStarts.size(); ++Hole)
		{
			const std::size_t Start = std::min(HoleStarts[Hole], PointCount);
			const std::size_t End = Hole + 1 < HoleStarts.size() ? std::min(HoleStarts[Hole + 1], PointCount) : PointCount;
			Node* List = linked_list(Start, End, false);
			if (!List)
			{
				continue;
			}
			if (List == List->next)
			{
				List->steiner = true;
			}
			Queue.push_back(leftmost(List));
		}
		std::stable_sort(Queue.begin(), Queue.end(), [](const Node* A, const Node* B) { return A->x < B->x; });

		bBridgeIndexing = Queue.size() >= BridgeIndexMinHoles && start_bridge_index(Outer);
		for (Node* Hole : Queue)
		{
			Outer = eliminate_hole(Hole, Outer);
		}
		bBridgeIndexing = false;
		return Outer;
	}

	// Enters the outline into the bridge index; false when a coordinate is not finite (the
	// bands could not hold it).
	bool start_bridge_index(Node* Outer)
	{
		double MinY = std::numeric_limits<double>::infinity();
		double MaxY = -std::numeric_limits<double>::infinity();
		for (std::size_t K = 0; K < Coords.size(); ++K)
		{
			if (!std::isfinite(Coords[K]))
			{
				return false;
			}
			if (K % 2 == 1)
			{
				MinY = std::min(MinY, Coords[K]);
				MaxY = std::max(MaxY, Coords[K]);
			}
		}
		Bridges.reset(static_cast<std::size_t>(std::sqrt(static_cast<double>(Coords.size() / 2))), MinY, MaxY);
		Node* P = Outer;
		do
		{
			Bridges.add_node(P);
			Bridges.add_edge(P);
			P = P->next;
		} while (P != Outer);
		return true;
	}

	static Node* leftmost(Node* Start)
	{
		Node* P = Start;
		Node* Leftmost = Start;
		do
		{
			if (P->x < Leftmost->x || (P->x == Leftmost->x && P->y < Leftmost->y))
			{
				Leftmost = P;
			}
			P = P->next;
		} while (P != Start);
		return Leftmost;
	}

	// Bridges a hole into the outline; the outline goes on from the node after the bridge, where
	// the next hole's search and the clipping start.
	Node* eliminate_hole(Node* Hole, Node* Outer)
	{
		Node* Bridge = bBridgeIndexing ? find_hole_bridge_indexed(Hole, Outer) : find_hole_bridge(Hole, Outer);
		if (!Bridge)
		{
			return Outer;
		}
		Node* BridgeReverse = split_polygon(Bridge, Hole);
		if (bBridgeIndexing)
		{
			// The hole's nodes and the two copies of the bridge's ends join the outline.
			Node* const Last = BridgeReverse->next;
			Node* P = Hole;
			while (true)
			{
				Bridges.add_node(P);
				Bridges.add_edge(P);
				if (P == Last)
				{
					break;
				}
				P = P->next;
			}
			Bridges.add_edge(Bridge);
		}
		filter_points(BridgeReverse, BridgeReverse->next);
		return filter_points(Bridge, Bridge->next);
	}

	// Finds the outline vertex to which a hole's leftmost point can be joined: cast a ray to
	// the left, take the nearest edge it meets, and among the reflex vertices inside the
	// triangle so formed prefer the one of least angle to the ray.
	static Node* find_hole_bridge(const Node* Hole, Node* Outer)
	{
		Node* P = Outer;
		const double Hx = Hole->x;
		const double Hy = Hole->y;
		double Qx = -std::numeric_limits<double>::infinity();
		Node* M = nullptr;

		do
		{
			if (Hy <= P->y && Hy >= P->next->y && P->next->y != P->y)
			{
				const double X = P->x + (Hy - P->y) * (P->next->x - P->x) / (P->next->y - P->y);
				if (X <= Hx && X > Qx)
				{
					Qx = X;
					M = P->x < P->next->x ? P : P->next;
					if (X == Hx)
					{
						// The hole touches the outline's edge.
						return M;
					}
				}
			}
			P = P->next;
		} while (P != Outer);

		if (!M)
		{
			return nullptr;
		}

		const Node* Stop = M;
		const double Mx = M->x;
		const double My = M->y;
		double TanMin = std::numeric_limits<double>::infinity();

		P = M;
		do
		{
			if (Hx >= P->x && P->x >= Mx && Hx != P->x &&
				point_in_triangle(Hy < My ? Hx : Qx, Hy, Mx, My, Hy < My ? Qx : Hx, Hy, P->x, P->y))
			{
				const double Tan = std::abs(Hy - P->y) / (Hx - P->x);
				if (locally_inside(P, Hole) &&
					(Tan < TanMin || (Tan == TanMin && (P->x > M->x || (P->x == M->x && sector_contains_sector(M, P))))))
				{
					M = P;
					TanMin = Tan;
				}
			}
			P = P->next;
		} while (P != Stop);

		return M;
	}

	// find_hole_bridge over the bridge index: the same bridge whenever the nearest edge met by
	// the ray and the best reflex vertex are unique; on a tie, where the answer depends on the
	// order of the ring, the full scan decides.
	Node* find_hole_bridge_indexed(const Node* Hole, Node* Outer)
	{
		const double Hx = Hole->x;
		const double Hy = Hole->y;
		double Qx = -std::numeric_limits<double>::infinity();
		std::vector<Node*>& Hits = Bridges.hits();
		Hits.clear();
		const std::uint32_t Stamp = Bridges.next_stamp();
		for (Node* P : Bridges.edges_at(Hy))
		{
			if (P->removed || P->bridgeStamp == Stamp)
			{
				continue;
			}
			P->bridgeStamp = Stamp;
			if (Hy <= P->y && Hy >= P->next->y && P->next->y != P->y)
			{
				const double X = P->x + (Hy - P->y) * (P->next->x - P->x) / (P->next->y - P->y);
				if (X <= Hx && X > Qx)
				{
					Qx = X;
					Hits.clear();
					Hits.push_back(P);
				}
				else if (X == Qx)
				{
					Hits.push_back(P);
				}
			}
		}
		if (Hits.empty())
		{
			return nullptr;
		}
		Node* M = first_hit_end(Hits, Outer);
		if (!M)
		{
			return find_hole_bridge(Hole, Outer);
		}
		if (Qx == Hx)
		{
			return M;
		}

		const double Mx = M->x;
		const double My = M->y;
		double TanMin = std::numeric_limits<double>::infinity();
		Node* Best = M;
		int Ties = 0;
		// One band more on each side keeps points that rounding puts inside the triangle.
		const std::size_t FirstBand = Bridges.band_of(std::min(Hy, My));
		const std::size_t LastBand = std::min(Bridges.band_count() - 1, Bridges.band_of(std::max(Hy, My)) + 1);
		for (std::size_t Band = FirstBand == 0 ? 0 : FirstBand - 1; Band <= LastBand; ++Band)
		{
			for (Node* P : Bridges.nodes_in_band(Band))
			{
				if (P->removed || !(Hx >= P->x && P->x >= Mx && Hx != P->x) ||
					!point_in_triangle(Hy < My ? Hx : Qx, Hy, Mx, My, Hy < My ? Qx : Hx, Hy, P->x, P->y) || !locally_inside(P, Hole))
				{
					continue;
				}
				const double Tan = std::abs(Hy - P->y) / (Hx - P->x);
				if (!std::isfinite(Tan))
				{
					return find_hole_bridge(Hole, Outer);
				}
				if (Tan < TanMin)
				{
					TanMin = Tan;
					Best = P;
					Ties = 1;
				}
				else if (Tan == TanMin)
				{
					++Ties;
				}
			}
		}
		if (Ties > 1)
		{
			return find_hole_bridge(Hole, Outer);
		}
		return Best;
	}

	// The end that the scan takes from the first of the edges the ray meets at the same nearest
	// x: the left end of its edge. Edges that give the same end need no order; of two that follow
	// each other, the scan meets the earlier one first unless the outline starts between them.
	// Otherwise nothing (the full scan decides).
	static Node* first_hit_end(const std::vector<Node*>& Hits, const Node* Outer)
	{
		auto EndOf = [](Node* P) { return P->x < P->next->x ? P : P->next; };
		Node* End = EndOf(Hits.front());
		bool bSameEnd = true;
		for (Node* P : Hits)
		{
			bSameEnd = bSameEnd && EndOf(P) == End;
		}
		if (bSameEnd)
		{
			return End;
		}
		if (Hits.size() == 2)
		{
			Node* First = Hits[0];
			Node* Second = Hits[1];
			if (Second->next == First)
			{
				std::swap(First, Second);
			}
			if (First->next == Second)
			{
				return EndOf(Second == Outer ? Second : First);
			}
		}
		return nullptr;
	}

	void index_curve(Node* Start)
	{
		ZOrder.clear();
		ZOrder.reserve(Coords.size() / 2);
		ZRemoved = 0;
		++ZGeneration;
		Node* P = Start;
		do
		{
			if (P->z == 0)
			{
				P->z = z_order(P->x, P->y, MinX, MinY, InvSize);
			}
			ZOrder.push_back({P->z, false, P->x, P->y, P});
			P = P->next;
		} while (P != Start);

		sort_by_code(ZOrder, ZBuffer);
		ZCodes.resize(ZOrder.size());
		for (std::size_t K = 0; K < ZOrder.size(); ++K)
		{
			ZCodes[K] = ZOrder[K].z;
			Node* Indexed = ZOrder[K].node;
			Indexed->zSlot = static_cast<std::uint32_t>(K);
			Indexed->zGeneration = ZGeneration;
		}
	}

	// Walks the ring; with bCounted, each node walked past takes one from Budget, down to zero.
	template <bool bCounted = false>
	static bool is_ear(const Node* Ear, std::size_t* Budget = nullptr)
	{
		const Node* A = Ear->prev;
		const Node* B = Ear;
		const Node* C = Ear->next;
		if (area(A, B, C) >= 0)
		{
			return false;
		}

		const double X0 = min_of(A->x, B->x, C->x);
		const double Y0 = min_of(A->y, B->y, C->y);
		const double X1 = max_of(A->x, B->x, C->x);
		const double Y1 = max_of(A->y, B->y, C->y);

		std::size_t Walked = 0;
		bool bEar = true;
		for (const Node* P = C->next; P != A; P = P->next)
		{
			if constexpr (bCounted)
			{
				++Walked;
			}
			if (blocks(A, B, C, X0, Y0, X1, Y1, P))
			{
				bEar = false;
				break;
			}
		}
		if constexpr (bCounted)
		{
			*Budget -= std::min(*Budget, Walked);
		}
		return bEar;
	}

	bool is_ear_hashed(const Node* Ear)
	{
		return bAllWithin ? is_ear_hashed<true>(Ear) : is_ear_hashed<false>(Ear);
	}

	// With bBoxCodes, the codes whose bits of x or of y leave the box's are passed over without
	// reading their entries.
	template <bool bBoxCodes>
	bool is_ear_hashed(const Node* Ear)
	{
		const Node* A = Ear->prev;
		const Node* B = Ear;
		const Node* C = Ear->next;
		if (area(A, B, C) >= 0)
		{
			return false;
		}

		const double X0 = min_of(A->x, B->x, C->x);
		const double Y0 = min_of(A->y, B->y, C->y);
		const double X1 = max_of(A->x, B->x, C->x);
		const double Y1 = max_of(A->y, B->y, C->y);

		const std::int32_t MinZ = z_order(X0, Y0, MinX, MinY, InvSize);
		const std::int32_t MaxZ = z_order(X1, Y1, MinX, MinY, InvSize);

		if (ZRemoved > 64 && ZRemoved * 4 > ZOrder.size())
		{
			compact_z_order();
		}

		constexpr std::uint32_t XBits = 0x55555555u;
		constexpr std::uint32_t YBits = 0xAAAAAAAAu;
		const std::uint32_t LowX = static_cast<std::uint32_t>(MinZ) & XBits;
		const std::uint32_t LowY = static_cast<std::uint32_t>(MinZ) & YBits;
		const std::uint32_t SpanX = (static_cast<std::uint32_t>(MaxZ) & XBits) - LowX;
		const std::uint32_t SpanY = (static_cast<std::uint32_t>(MaxZ) & YBits) - LowY;
		const auto InBox = [&](std::int32_t Code)
		{
			const std::uint32_t Bits = static_cast<std::uint32_t>(Code);
			return (Bits & XBits) - LowX <= SpanX && (Bits & YBits) - LowY <= SpanY;
		};
		// Walk from the ear both ways along the curve while the codes stay within the range of
		// the triangle's bounds.
		const auto Blocks = [&](std::size_t K)
		{
			const ZEntry& Entry = ZOrder[K];
			return !Entry.removed && Entry.x >= X0 && Entry.x <= X1 && Entry.y >= Y0 && Entry.y <= Y1 && Entry.node != A &&
				Entry.node != C && blocks(A, B, C, X0, Y0, X1, Y1, Entry.node);
		};
		const std::int32_t* const Codes = ZCodes.data();
		const std::size_t Count = ZCodes.size();
		const std::size_t Slot = Ear->zSlot;
#if defined(__SSE2__)
		if constexpr (bBoxCodes)
		{
			// Four codes at a time (none is negative here): those in the box and in the range are
			// tested, in any order, since the answer is whether any entry blocks the ear.
			const __m128i Low = _mm_set1_epi32(MinZ - 1);
			const __m128i High = _mm_set1_epi32(MaxZ + 1);
			const __m128i XMask = _mm_set1_epi32(static_cast<std::int32_t>(XBits));
			const __m128i YMask = _mm_set1_epi32(static_cast<std::int32_t>(YBits));
			const __m128i XLow = _mm_set1_epi32(static_cast<std::int32_t>(LowX) - 1);
			const __m128i XHigh = _mm_set1_epi32(static_cast<std::int32_t>(LowX + SpanX) + 1);
			const __m128i YLow = _mm_set1_epi32(static_cast<std::int32_t>(LowY) - 1);
			const __m128i YHigh = _mm_set1_epi32(static_cast<std::int32_t>(LowY + SpanY) + 1);
			// Bit J: code J of the four lies in the box; with the codes out of range apart.
			const auto Candidates = [&](const std::int32_t* From, const __m128i& InRange)
			{
				const __m128i Block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(From));
				const __m128i X = _mm_and_si128(Block, XMask);
				const __m128i Y = _mm_and_si128(Block, YMask);
				const __m128i InX = _mm_and_si128(_mm_cmpgt_epi32(X, XLow), _mm_cmplt_epi32(X, XHigh));
				const __m128i InY = _mm_and_si128(_mm_cmpgt_epi32(Y, YLow), _mm_cmplt_epi32(Y, YHigh));
				return _mm_and_si128(_mm_and_si128(InX, InY), InRange);
			};
			const auto Blocked = [&](std::size_t First, int Mask)
			{
				for (; Mask != 0; Mask &= Mask - 1)
				{
					if (Blocks(First + static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(Mask)))))
					{
						return true;
					}
				}
				return false;
			};
			std::size_t K = Slot;
			bool bOpen = true;
			while (bOpen && K >= 4)
			{
				const __m128i Block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Codes + K - 4));
				const __m128i InRange = _mm_cmpgt_epi32(Block, Low);
				bOpen = _mm_movemask_ps(_mm_castsi128_ps(InRange)) == 0xF;
				if (Blocked(K - 4, _mm_movemask_ps(_mm_castsi128_ps(Candidates(Codes + K - 4, InRange)))))
				{
					return false;
				}
				K -= 4;
			}
			for (; bOpen && K-- > 0;)
			{
				if (Codes[K] < MinZ)
				{
					break;
				}
				if (InBox(Codes[K]) && Blocks(K))
				{
					return false;
				}
			}
			K = Slot + 1;
			bOpen = true;
			while (bOpen && K + 4 <= Count)
			{
				const __m128i Block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(Codes + K));
				const __m128i InRange = _mm_cmplt_epi32(Block, High);
				bOpen = _mm_movemask_ps(_mm_castsi128_ps(InRange)) == 0xF;
				if (Blocked(K, _mm_movemask_ps(_mm_castsi128_ps(Candidates(Codes + K, InRange)))))
				{
					return false;
				}
				K += 4;
			}
			for (; bOpen && K < Count; ++K)
			{
				if (Codes[K] > MaxZ)
				{
					break;
				}
				if (InBox(Codes[K]) && Blocks(K))
				{
					return false;
				}
			}
			return true;
		}
#endif
		for (std::size_t K = Slot; K-- > 0;)
		{
			const std::int32_t Code = Codes[K];
			if (Code < MinZ)
			{
				break;
			}
			if ((!bBoxCodes || InBox(Code)) && Blocks(K))
			{
				return false;
			}
		}
		for (std::size_t K = Slot + 1; K < Count; ++K)
		{
			const std::int32_t Code = Codes[K];
			if (Code > MaxZ)
			{
				break;
			}
			if ((!bBoxCodes || InBox(Code)) && Blocks(K))
			{
				return false;
			}
		}
		return true;
	}

	// A reflex or flat vertex inside the candidate ear A-B-C keeps it from being cut.
	static bool blocks(const Node* A, const Node* B, const Node* C, double X0, double Y0, double X1, double Y1,
		const Node* P)
	{
		return P->x >= X0 && P->x <= X1 && P->y >= Y0 && P->y <= Y1 &&
			point_in_triangle(A->x, A->y, B->x, B->y, C->x, C->y, P->x, P->y) && area(P->prev, P, P->next) >= 0;
	}

	void emit(const Node* A, const Node* B, const Node* C)
	{
		Indices.push_back(A->i);
		Indices.push_back(B->i);
		Indices.push_back(C->i);
		if (Visit != nullptr && !bStopped)
		{
			bStopped = Visit(VisitContext, A->i, B->i, C->i);
		}
	}

	// Cuts the two-edge bends whose outer edges cross, as a triangle each.
	Node* cure_local_intersections(Node* Start)
	{
		Node* P = Start;
		do
		{
			Node* A = P->prev;
			Node* B = P->next->next;
			if (!equals(A, B) && intersects(A, P, P->next, B) && locally_inside(A, B) && locally_inside(B, A))
			{
				emit(A, P, B);
				remove_node(P);
				remove_node(P->next);
				P = Start = B;
			}
			P = P->next;
		} while (P != Start);
		return filter_points(P);
	}

	// Clips ears until the ring is used up. A ring that stops yielding ears goes through up to
	// three further passes: without duplicate and collinear points, with local self-crossings
	// cut away, and split in two along a valid diagonal. The pending rings are kept on a stack in
	// the order the passes hand them on, so the triangles come out as from the nested passes.
	void clip_all(Node* Outer)
	{
		clip(Outer, 0, Stack);
		while (!Stack.empty() && !bStopped)
		{
			const Work Next = Stack.back();
			Stack.pop_back();
			clip(Next.Ear, Next.Pass, Stack);
		}
	}

	void clip(Node* Ear, std::size_t Pass, std::vector<Work>& Stack)
	{
		if (!Ear)
		{
			return;
		}
		const bool bHashing = is_on(InvSize);
		if (Pass == 0)
		{
			bRingIndexed = false;
			WalkBudget = bIndexOnDemand ? 4 * (Coords.size() / 2) : 0;
		}
		if (bHashing && !bRingIndexed && WalkBudget == 0)
		{
			index_curve(Ear);
			bRingIndexed = true;
		}

		Node* Stop = Ear;
		while (Ear->prev != Ear->next)
		{
			Node* Prev = Ear->prev;
			Node* Next = Ear->next;

			if (bHashing && !bRingIndexed && WalkBudget == 0)
			{
				index_curve(Ear);
				bRingIndexed = true;
			}
			const bool bEar = bRingIndexed ? is_ear_hashed(Ear) : (bHashing ? is_ear<true>(Ear, &WalkBudget) : is_ear(Ear));
			if (bEar)
			{
				emit(Prev, Ear, Next);
				if (bStopped)
				{
					return;
				}
				remove_node(Ear);
				// Skipping the next vertex gives fewer sliver triangles.
				Ear = Next->next;
				Stop = Next->next;
				continue;
			}

			Ear = Next;
			if (Ear == Stop)
			{
				if (Pass == 0)
				{
					Stack.push_back({filter_points(Ear), 1});
				}
				else if (Pass == 1)
				{
					Stack.push_back({cure_local_intersections(filter_points(Ear)), 2});
				}
				else
				{
					split(Ear, Stack);
				}
				return;
			}
		}
	}

	void split(Node* Start, std::vector<Work>& Stack)
	{
		Node* A = Start;
		do
		{
			for (Node* B = A->next->next; B != A->prev; B = B->next)
			{
				if (A->i != B->i && is_valid_diagonal(A, B))
				{
					Node* C = split_polygon(A, B);
					A = filter_points(A, A->next);
					C = filter_points(C, C->next);
					Stack.push_back({C, 0});
					Stack.push_back({A, 0});
					return;
				}
			}
			A = A->next;
		} while (A != Start);
	}
};

} // namespace

std::vector<std::uint32_t> earcut_flat(std::span<const double> Coords, std::span<const std::size_t> HoleStarts)
{
	std::vector<std::uint32_t> Indices;
	const std::size_t PointCount = Coords.size() / 2;
	if (PointCount > std::numeric_limits<std::uint32_t>::max())
	{
		return Indices;
	}
	Indices.reserve(PointCount > 2 ? (PointCount - 2 + 2 * HoleStarts.size()) * 3 : 0);
	thread_local Scratch ThreadScratch;
	Triangulator(Coords, HoleStarts.size(), Indices, ThreadScratch).run(HoleStarts);
	return Indices;
}

bool earcut_flat_until(std::span<const double> Coords, std::span<const std::size_t> HoleStarts, TriangleVisitor Visit, void* Context)
{
	thread_local std::vector<std::uint32_t> Indices;
	thread_local Scratch ThreadScratch;
	Indices.clear();
	if (Coords.size() / 2 > std::numeric_limits<std::uint32_t>::max())
	{
		return false;
	}
	Triangulator Run(Coords, HoleStarts.size(), Indices, ThreadScratch);
	Run.Visit = Visit;
	Run.VisitContext = Context;
	Run.run(HoleStarts);
	return Run.bStopped;
}

} // namespace mapbox::detail
