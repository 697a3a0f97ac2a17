/*
 * Compares two candidates field by field, exactly except for the location, whose tolerance makes
 * the relation non-transitive: A may equal B and B equal C without A equalling C.
 */
#include "Source/Brackenfold/Utils/Cursor/BFSnappableObject.h"

bool FBFSnappableObject::Equals(const FBFSnappableObject& Other) const
{
	return Key.MainObject == Other.Key.MainObject && Key.SubObject1 == Other.Key.SubObject1 && Key.SubObject2 == Other.Key.SubObject2 &&
		Key.SubObjIndex1 == Other.Key.SubObjIndex1 && Key.SubObjIndex2 == Other.Key.SubObjIndex2 && bOutOfFocus == Other.bOutOfFocus &&
		FVector2D::DistSquared(Location, Other.Location) < 1.0 && Plane.X == Other.Plane.X && Plane.Y == Other.Plane.Y &&
		Plane.Z == Other.Plane.Z && Plane.W == Other.Plane.W;
}
