// Whether some object directly inside an object has a class with spatial data, as the spatial
// graph's children of a polyline would need (a superset of them: neither validity nor
// reachability is asked). Snapping asks it of polylines that lie far from the cursor, which could
// still offer segments through such children.
#pragma once

class UObject;

namespace BFSpatialChildren
{
	bool MayHaveSpatialChildren(const UObject& Object);
	// The same, its answers kept while no object's inner list changed anywhere (no object made,
	// destroyed or moved to another outer), so an object's inners are walked once.
	bool MayHaveSpatialChildrenKept(const UObject& Object);
}
