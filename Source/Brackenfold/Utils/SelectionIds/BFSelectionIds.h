// BFSelectionIds: a selection id as the vertex value meshes carry, and back from the id buffer's
// pixel: the low byte in the second (green) component, the high byte in the third (blue).
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/Vector.h"

#include <memory>

class FDynamicMesh3;
class UBFBaseDataObject;

namespace BFSelectionIds
{

	[[nodiscard]] inline FVector3f EncodeIdColor(uint16 Id)
	{
		return FVector3f(0.0f, static_cast<float>(Id & 0xFF) / 255.0f, static_cast<float>(Id >> 8) / 255.0f);
	}

	// The pixel's blue byte, then its green byte.
	[[nodiscard]] constexpr uint16 DecodeIdColor(uint8 High, uint8 Low) { return static_cast<uint16>(High * 256 + Low); }

	// Gives a freshly built mesh its owner's selection id (the owner alone, in the registry of the
	// owner's data owner): the first vertex of every live triangle takes the encoded id. A mesh
	// without vertex colours is left as it is.
	void WriteOwnerIdToTriangles(std::shared_ptr<FDynamicMesh3> Mesh, const UBFBaseDataObject* Owner);

} // namespace BFSelectionIds
