/*
 * Enlarges the buffers of a mesh description in matching groups and finds its largest group id by
 * scanning the triangles.
 */
#include "Source/Brackenfold/Utils/Mesh/BFMeshDescription.h"

#include <algorithm>

std::optional<int32> FBFMeshDescription::GetMaxGroupId() const
{
	if (TriangleGroups.empty())
	{
		return std::nullopt;
	}
	return *std::max_element(TriangleGroups.begin(), TriangleGroups.end());
}

void FBFMeshDescription::Grow(int32 VertexCount, int32 TriangleCount, int32 ElementCount2, int32 ElementCount3)
{
	// A count below 1 leaves its buffers alone, so a negative count cannot shrink them.
	if (VertexCount >= 1)
	{
		Positions.resize(Positions.size() + VertexCount);
		VertexValues.resize(VertexValues.size() + VertexCount, FVector3f(0.0f, 0.0f, 0.0f));
	}
	if (TriangleCount >= 1)
	{
		// The index buffers are resized to a total taken from the group list, which leaves all
		// four equally long.
		const size_t Total = TriangleGroups.size() + TriangleCount;
		for (std::vector<FTriangle>& Buffer : TriangleIndices)
		{
			Buffer.resize(Total, FTriangle{0, 0, 0});
		}
		TriangleGroups.resize(Total, 0);
	}
	if (ElementCount2 >= 1)
	{
		ElementValues2.resize(ElementValues2.size() + ElementCount2, FVector2f(0.0f, 0.0f));
	}
	if (ElementCount3 >= 1)
	{
		ElementValues3.resize(ElementValues3.size() + ElementCount3, FVector3f(0.0f, 0.0f, 0.0f));
	}
}
