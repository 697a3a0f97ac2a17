// FEditNormalsOp: rebuilds the normal overlay of a mesh. It can first turn every connected piece's
// triangles to one consistent orientation (facing out of the volume a piece encloses; a piece that
// encloses none keeps the orientation of most of its area), invert all triangles, and then recompute the normals: each vertex gets one element per fan of
// triangles that the split method keeps together, whose normal is the weighted mean of their face
// normals. The result depends only on the input mesh and the settings.
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <memory>

class FDynamicMesh3;
class FProgressCancel;

enum class ENormalCalculationMethod : uint8
{
	AreaWeighted,
	AngleWeighted,
	AreaAngleWeighting,
};

enum class ESplitNormalMethod : uint8
{
	// Keep the overlay's elements (one per vertex where it has none) and only recompute their values.
	UseExistingTopology,
	// Triangles meeting at an edge share a vertex's element when their face normals differ by at most NormalSplitThreshold.
	FaceNormalThreshold,
	// Triangles meeting at an edge share when they are of the same group.
	FaceGroupID,
	PerTriangle,
	PerVertex,
};

class FEditNormalsOp
{
public:
	bool bFixInconsistentNormals = false;
	bool bInvertNormals = false;
	bool bRecomputeNormals = true;
	ENormalCalculationMethod NormalCalculationMethod = ENormalCalculationMethod::AreaAngleWeighting;
	ESplitNormalMethod SplitNormalMethod = ESplitNormalMethod::UseExistingTopology;
	// A corner whose face normal differs from its element's mean by more than the threshold takes
	// an element of its own with its face normal (the tip of a cone, a corner of a box).
	bool bAllowSharpVertices = false;
	// Degrees.
	float NormalSplitThreshold = 60.0f;

	void SetInputMesh(std::shared_ptr<const FDynamicMesh3> InMesh) { OriginalMesh = std::move(InMesh); }
	// Builds the result from the input mesh; a cancelled run leaves no result.
	void CalculateResult(FProgressCancel* Progress);
	// The result, moved out; null before a finished run.
	std::unique_ptr<FDynamicMesh3> ExtractResult() { return std::move(ResultMesh); }

private:
	std::shared_ptr<const FDynamicMesh3> OriginalMesh;
	std::unique_ptr<FDynamicMesh3> ResultMesh;
};
