#include "Dependencies/polylabel/polylabel.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <limits>
#include <numbers>
#include <vector>

namespace mapbox
{
namespace
{

// The first cells are squares as large as the outline's shorter side, so a thin outline would
// start from a grid of (longer / shorter side) cells. Past this ratio the cells grow to keep
// that grid bounded; the answer is still within the precision, but may differ from the one the
// plain grid finds. Outlines on a 10-unit grid within 5 km stay below the ratio.
constexpr double MaxInitialCellRatio = 1 << 16;

template <typename T>
T segment_distance_squared(T Px, T Py, const geometry::point<T>& A, const geometry::point<T>& B)
{
	T X = A.x;
	T Y = A.y;
	T Dx = B.x - X;
	T Dy = B.y - Y;
	if (Dx != 0 || Dy != 0)
	{
		const T Along = ((Px - X) * Dx + (Py - Y) * Dy) / (Dx * Dx + Dy * Dy);
		if (Along > 1)
		{
			X = B.x;
			Y = B.y;
		}
		else if (Along > 0)
		{
			X += Dx * Along;
			Y += Dy * Along;
		}
	}
	Dx = Px - X;
	Dy = Py - Y;
	return Dx * Dx + Dy * Dy;
}

// Signed distance from a point to the nearest edge of any ring: negative outside.
template <typename T>
T point_to_polygon_distance(T X, T Y, const geometry::polygon<T>& Polygon)
{
	bool bInside = false;
	T MinDistanceSquared = std::numeric_limits<T>::infinity();
	for (const geometry::linear_ring<T>& Ring : Polygon)
	{
		const std::size_t Count = Ring.size();
		for (std::size_t I = 0, J = Count - 1; I < Count; J = I++)
		{
			const geometry::point<T>& A = Ring[I];
			const geometry::point<T>& B = Ring[J];
			if ((A.y > Y) != (B.y > Y) && (X < (B.x - A.x) * (Y - A.y) / (B.y - A.y) + A.x))
			{
				bInside = !bInside;
			}
			MinDistanceSquared = std::min(MinDistanceSquared, segment_distance_squared(X, Y, A, B));
		}
	}
	return MinDistanceSquared == 0 ? 0 : (bInside ? 1 : -1) * std::sqrt(MinDistanceSquared);
}

template <typename T>
struct Cell
{
	Cell(T InX, T InY, T InHalf, const geometry::polygon<T>& Polygon)
		: x(InX)
		, y(InY)
		, h(InHalf)
		, d(point_to_polygon_distance(InX, InY, Polygon))
		, max(d + h * static_cast<T>(std::numbers::sqrt2))
	{
	}

	T x;
	T y;
	// Half the cell's side.
	T h;
	// Distance from the centre to the polygon.
	T d;
	// The most any point of the cell can reach.
	T max;
};

// A binary max-heap on the cells' potential. Cells of equal potential leave in the order this
// heap gives them, which decides between equally good answers.
template <typename T>
class CellQueue
{
public:
	bool empty() const
	{
		return Cells.empty();
	}

	std::size_t size() const
	{
		return Cells.size();
	}

	void push(const Cell<T>& Item)
	{
		Cells.push_back(Item);
		up(Cells.size() - 1);
	}

	Cell<T> pop()
	{
		const Cell<T> Top = Cells.front();
		const Cell<T> Bottom = Cells.back();
		Cells.pop_back();
		if (!Cells.empty())
		{
			Cells.front() = Bottom;
			down(0);
		}
		return Top;
	}

private:
	std::vector<Cell<T>> Cells;

	// Negative when A should leave before B.
	static T compare(const Cell<T>& A, const Cell<T>& B)
	{
		return B.max - A.max;
	}

	void up(std::size_t Position)
	{
		const Cell<T> Item = Cells[Position];
		while (Position > 0)
		{
			const std::size_t Parent = (Position - 1) >> 1;
			if (compare(Item, Cells[Parent]) >= 0)
			{
				break;
			}
			Cells[Position] = Cells[Parent];
			Position = Parent;
		}
		Cells[Position] = Item;
	}

	void down(std::size_t Position)
	{
		const std::size_t Length = Cells.size();
		const std::size_t Half = Length >> 1;
		const Cell<T> Item = Cells[Position];
		while (Position < Half)
		{
			std::size_t Child = (Position << 1) + 1;
			const std::size_t Right = Child + 1;
			if (Right < Length && compare(Cells[Right], Cells[Child]) < 0)
			{
				Child = Right;
			}
			if (compare(Cells[Child], Item) >= 0)
			{
				break;
			}
			Cells[Position] = Cells[Child];
			Position = Child;
		}
		Cells[Position] = Item;
	}
};

// The outline's centroid, or its first point when it spans no area.
template <typename T>
Cell<T> centroid_cell(const geometry::polygon<T>& Polygon)
{
	T Area = 0;
	T X = 0;
	T Y = 0;
	const geometry::linear_ring<T>& Points = Polygon.front();
	const std::size_t Count = Points.size();
	for (std::size_t I = 0, J = Count - 1; I < Count; J = I++)
	{
		const geometry::point<T>& A = Points[I];
		const geometry::point<T>& B = Points[J];
		const T F = A.x * B.y - B.x * A.y;
		X += (A.x + B.x) * F;
		Y += (A.y + B.y) * F;
		Area += F * 3;
	}
	if (Area == 0)
	{
		return Cell<T>(Points.front().x, Points.front().y, 0, Polygon);
	}
	return Cell<T>(X / Area, Y / Area, 0, Polygon);
}

template <typename T>
bool all_finite(const geometry::polygon<T>& Polygon)
{
	for (const geometry::linear_ring<T>& Ring : Polygon)
	{
		for (const geometry::point<T>& P : Ring)
		{
			if (!std::isfinite(P.x) || !std::isfinite(P.y))
			{
				return false;
			}
		}
	}
	return true;
}

} // namespace

template <typename T>
polylabel_pole<T> find_pole(const geometry::polygon<T>& Polygon, T Precision, bool bDebug)
{
	if (Polygon.empty() || Polygon.front().empty())
	{
		return {};
	}
	if (!all_finite(Polygon))
	{
		const T NaN = std::numeric_limits<T>::quiet_NaN();
		return {{NaN, NaN}, NaN};
	}
	if (!(Precision > 0))
	{
		Precision = 1;
	}

	const geometry::linear_ring<T>& Outline = Polygon.front();
	T MinX = Outline.front().x;
	T MinY = Outline.front().y;
	T MaxX = MinX;
	T MaxY = MinY;
	for (const geometry::point<T>& P : Outline)
	{
		MinX = std::min(MinX, P.x);
		MinY = std::min(MinY, P.y);
		MaxX = std::max(MaxX, P.x);
		MaxY = std::max(MaxY, P.y);
	}

	const T Width = MaxX - MinX;
	const T Height = MaxY - MinY;
	T CellSize = std::min(Width, Height);
	if (CellSize == 0)
	{
		return {{MinX, MinY}, 0};
	}
	if (static_cast<double>(std::max(Width, Height)) / static_cast<double>(CellSize) > MaxInitialCellRatio)
	{
		CellSize = static_cast<T>(static_cast<double>(std::max(Width, Height)) / MaxInitialCellRatio);
	}
	T Half = CellSize / 2;

	// Cover the outline's bounds with square cells. The counters stop the walk where adding a
	// cell no longer moves the coordinate.
	CellQueue<T> Queue;
	const std::size_t MaxSteps = static_cast<std::size_t>(MaxInitialCellRatio) + 2;
	std::size_t Column = 0;
	for (T X = MinX; X < MaxX && Column < MaxSteps; X += CellSize, ++Column)
	{
		std::size_t Row = 0;
		for (T Y = MinY; Y < MaxY && Row < MaxSteps; Y += CellSize, ++Row)
		{
			Queue.push(Cell<T>(X + Half, Y + Half, Half, Polygon));
		}
	}

	// The first guesses: the outline's centroid, then the centre of its bounds.
	Cell<T> Best = centroid_cell(Polygon);
	const Cell<T> BoundsCell(MinX + Width / 2, MinY + Height / 2, 0, Polygon);
	if (BoundsCell.d > Best.d)
	{
		Best = BoundsCell;
	}

	std::size_t Probes = Queue.size();
	while (!Queue.empty())
	{
		const Cell<T> Current = Queue.pop();
		if (Current.d > Best.d)
		{
			Best = Current;
			if (bDebug)
			{
				std::printf("found best %g after %zu probes\n", std::round(1e4 * static_cast<double>(Current.d)) / 1e4, Probes);
			}
		}

		// Split only a cell that can still beat the best by more than the precision (a cell
		// whose potential is not a number cannot).
		if (!(Current.max - Best.d > Precision))
		{
			continue;
		}
		Half = Current.h / 2;
		Queue.push(Cell<T>(Current.x - Half, Current.y - Half, Half, Polygon));
		Queue.push(Cell<T>(Current.x + Half, Current.y - Half, Half, Polygon));
		Queue.push(Cell<T>(Current.x - Half, Current.y + Half, Half, Polygon));
		Queue.push(Cell<T>(Current.x + Half, Current.y + Half, Half, Polygon));
		Probes += 4;
	}

	if (bDebug)
	{
		std::printf("num probes: %zu\nbest distance: %g\n", Probes, static_cast<double>(Best.d));
	}
	return {{Best.x, Best.y}, Best.d};
}

template polylabel_pole<float> find_pole(const geometry::polygon<float>&, float, bool);
template polylabel_pole<double> find_pole(const geometry::polygon<double>&, double, bool);

} // namespace mapbox
