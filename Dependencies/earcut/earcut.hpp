// Polygon triangulation by ear clipping (the mapbox earcut algorithm, 2.2 line).
//
// mapbox::earcut<N>(polygon) takes a polygon as a sequence of rings (the outline first, then
// its holes), each ring a sequence of points, and answers indices into the points of all rings
// taken in order, three per triangle. Triangles come in the order and with the winding the
// algorithm gives them, which callers may rely on: every triangle of a valid polygon is listed
// counter-clockwise with x to the right and y up (clockwise on a y-down screen), whatever the
// winding of the input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace mapbox
{
namespace util
{

// Reads coordinate I (0 = x, 1 = y) of a point. Specialise it for a point type that none of
// the forms below fits.
template <std::size_t I, typename T>
struct nth
{
	static double get(const T& Point)
	{
		if constexpr (requires { std::tuple_size<T>::value; })
		{
			using std::get;
			return static_cast<double>(get<I>(Point));
		}
		else if constexpr (requires { Point[I]; })
		{
			return static_cast<double>(Point[I]);
		}
		else if constexpr (requires { Point.x; Point.y; })
		{
			return static_cast<double>(I == 0 ? Point.x : Point.y);
		}
		else
		{
			static_assert(requires { Point.X; Point.Y; }, "specialise mapbox::util::nth for this point type");
			return static_cast<double>(I == 0 ? Point.X : Point.Y);
		}
	}
};

} // namespace util

namespace detail
{

// Triangulates the rings held in Coords (x, y per point, all rings one after another);
// HoleStarts lists the first point of every ring after the outline. More points than 32-bit
// indices reach give no triangles.
std::vector<std::uint32_t> earcut_flat(std::span<const double> Coords, std::span<const std::size_t> HoleStarts);

// Answers true for the triangle (three point indices) at which the search may stop.
using TriangleVisitor = bool (*)(void* Context, std::uint32_t A, std::uint32_t B, std::uint32_t C);

// As earcut_flat, handing each triangle to Visit as soon as it is found (the triangles of
// earcut_flat, in its order) and stopping at the first one for which Visit answers true.
// Answers whether there was such a triangle.
bool earcut_flat_until(std::span<const double> Coords, std::span<const std::size_t> HoleStarts, TriangleVisitor Visit, void* Context);

// The rings as one coordinate array and the starts of the holes, in arrays kept per thread that
// only grow, so that a call no larger than an earlier one neither allocates nor clears here.
// Answers the coordinates of this call.
template <typename Polygon>
std::span<const double> flatten(const Polygon& Rings, std::vector<double>& Coords, std::vector<std::size_t>& HoleStarts)
{
	HoleStarts.clear();
	std::size_t PointCount = 0;
	for (const auto& Ring : Rings)
	{
		PointCount += std::size(Ring);
	}
	if (Coords.size() < PointCount * 2)
	{
		Coords.resize(PointCount * 2);
	}

	double* Next = Coords.data();
	bool bFirst = true;
	for (const auto& Ring : Rings)
	{
		if (!bFirst)
		{
			HoleStarts.push_back(static_cast<std::size_t>(Next - Coords.data()) / 2);
		}
		bFirst = false;
		for (const auto& Point : Ring)
		{
			using PointType = std::remove_cvref_t<decltype(Point)>;
			*Next++ = util::nth<0, PointType>::get(Point);
			*Next++ = util::nth<1, PointType>::get(Point);
		}
	}
	return {Coords.data(), PointCount * 2};
}

} // namespace detail

template <typename N = std::uint32_t, typename Polygon>
std::vector<N> earcut(const Polygon& Rings)
{
	thread_local std::vector<double> Coords;
	thread_local std::vector<std::size_t> HoleStarts;
	const std::span<const double> Points = detail::flatten(Rings, Coords, HoleStarts);
	std::vector<std::uint32_t> Flat = detail::earcut_flat(Points, HoleStarts);
	if constexpr (std::is_same_v<N, std::uint32_t>)
	{
		return Flat;
	}
	else
	{
		return std::vector<N>(Flat.begin(), Flat.end());
	}
}

// Finds the first triangle, in the order earcut gives them, for which Visit(A, B, C) answers
// true, without triangulating the rest; answers whether there was one.
template <typename Polygon, typename Visitor>
bool earcut_until(const Polygon& Rings, Visitor&& Visit)
{
	thread_local std::vector<double> Coords;
	thread_local std::vector<std::size_t> HoleStarts;
	const std::span<const double> Flat = detail::flatten(Rings, Coords, HoleStarts);
	using VisitorType = std::remove_reference_t<Visitor>;
	return detail::earcut_flat_until(
		Flat, HoleStarts,
		[](void* Context, std::uint32_t A, std::uint32_t B, std::uint32_t C) -> bool {
			return (*static_cast<VisitorType*>(Context))(A, B, C);
		},
		const_cast<void*>(static_cast<const void*>(&Visit)));
}

} // namespace mapbox
