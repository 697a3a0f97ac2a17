// The mapbox geometry value types that polylabel works on: a point, a ring of points and a
// polygon as its outline followed by its holes.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

namespace mapbox::geometry
{

template <typename T>
struct point
{
	using coordinate_type = T;

	constexpr point() = default;
	constexpr point(T InX, T InY)
		: x(InX)
		, y(InY)
	{
	}

	T x = T();
	T y = T();

	friend constexpr bool operator==(const point&, const point&) = default;
};

template <typename T>
struct linear_ring : std::vector<point<T>>
{
	using coordinate_type = T;
	using std::vector<point<T>>::vector;
};

template <typename T>
struct polygon : std::vector<linear_ring<T>>
{
	using coordinate_type = T;
	using std::vector<linear_ring<T>>::vector;
};

} // namespace mapbox::geometry
