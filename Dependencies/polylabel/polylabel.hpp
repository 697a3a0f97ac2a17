// The pole of inaccessibility of a polygon (the mapbox polylabel algorithm, 1.1 line): the
// inside point farthest from the outline and the holes, found to within a given precision by
// subdividing square cells, most promising first.
#pragma once

#include "Dependencies/polylabel/geometry.hpp"

namespace mapbox
{

template <typename T>
struct polylabel_pole
{
	geometry::point<T> point;
	// Signed distance to the nearest edge: negative outside the polygon.
	T distance = T();
};

// The rings need not be closed. All arithmetic is done in T (float or double). A polygon
// without points answers (0, 0); one whose outline spans no area answers the lower corner of
// its bounds; a non-finite coordinate answers NaN. A precision that is not positive counts as 1.
// With bDebug the search reports its progress on standard output.
template <typename T>
polylabel_pole<T> find_pole(const geometry::polygon<T>& Polygon, T Precision = 1, bool bDebug = false);

template <typename T>
geometry::point<T> polylabel(const geometry::polygon<T>& Polygon, T Precision = 1, bool bDebug = false)
{
	return find_pole(Polygon, Precision, bDebug).point;
}

extern template polylabel_pole<float> find_pole(const geometry::polygon<float>&, float, bool);
extern template polylabel_pole<double> find_pole(const geometry::polygon<double>&, double, bool);

} // namespace mapbox
