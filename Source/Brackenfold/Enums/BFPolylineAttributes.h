// EBFPolylineAttributes: a bit set: what a polyline is and takes part in. Bit 5 has no enumerator; AllPipelineInput leaves out the nonstructural-wall and interfloor-boundary inputs.
#pragma once

#include "Source/Brackenfold/Enums/BFReflectedEnum.h"

// Several entries are masks, not single bits: AllPipelineInput is 262144 + 524288 + 2097152 =
// 2883584, and Reference is GuidesVisibility + DimensionsVisibility. FacadeWallsVisibility spans
// bits 31 to 63 and AllVisibility bits 23 to 63, while All holds only the low 32 bits. All &
// FacadeWallsVisibility is therefore 0x80000000, which is not equal to FacadeWallsVisibility, so
// test that layer for a shared bit, not for the whole mask. The 64-bit underlying type is needed
// for these values.
#define BF_ENUM_EBFPolylineAttributes(X) \
	X(Unset, 0) \
	X(ContributesToGravityHash, 2) \
	X(GeneratesWallMesh, 4) \
	X(TopOfLevel, 8) \
	X(DefinesBuildingEnvelope, 16) \
	X(IsReadOnly, 1) \
	X(DoNotSerialize, 64) \
	X(DoNotSnap, 128) \
	X(DoNotCopy, 256) \
	X(IgnoredBySpatialQuery, 512) \
	X(Annotation, 1024) \
	X(CollisionFrameStampTool, 2048) \
	X(CollisionSpaceStampTool, 4096) \
	X(CollisionDeckPartitionTool, 8192) \
	X(CollisionFramePartitionTool, 16384) \
	X(CollisionWallPartitionTool, 32768) \
	X(CollisionProgramPartitionTool, 65536) \
	X(SinglePointAllowed, 131072) \
	X(SpacePipelineInput, 262144) \
	X(StructuralFramePipelineInput, 524288) \
	X(NonstructuralWallsPipelineInput, 1048576) \
	X(DeckRegionPipelineInput, 2097152) \
	X(InterfloorBoundaryPipelineInput, 4194304) \
	X(AllPipelineInput, 2883584) \
	X(ProgramVisibility, 8388608) \
	X(FrameVisibility, 16777216) \
	X(DeckVisibility, 33554432) \
	X(BoundaryVisibility, 67108864) \
	X(SiteVisibility, 134217728) \
	X(GuidesVisibility, 268435456) \
	X(DimensionsVisibility, 536870912) \
	X(WallsVisibility, 1073741824) \
	X(FacadeWallsVisibility, 0xFFFFFFFF80000000ull) \
	X(Reference, 805306368) \
	X(AllVisibility, 0xFFFFFFFFFF800000ull) \
	X(All, 4294967295)

BF_DECLARE_REFLECTED_ENUM(EBFPolylineAttributes, uint64, BF_ENUM_EBFPolylineAttributes)
ENUM_CLASS_FLAGS(EBFPolylineAttributes)
