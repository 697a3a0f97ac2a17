// FglTFRuntimeParser: a glTF 2.0 model (JSON text or GLB) parsed from memory, and the import of its
// scene as one merged static mesh. Only data inside the given bytes is used: a model whose buffers
// or images name an outside URI is refused, and no file is ever read.
//
// The engine's frame is reached from glTF's (right-handed, Y up, metres) by swapping Y and Z and
// scaling by SceneScale; the swap mirrors, so triangles are wound the other way round.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Plugins/glTFRuntime/glTFRuntimeConfig.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tinygltf
{
class Model;
}

using FglTFRuntimeStaticMeshAsync = std::function<void(UStaticMesh*)>;

class FglTFRuntimeParser : public std::enable_shared_from_this<FglTFRuntimeParser>
{
public:
	// Null for bytes that are no glTF model, a damaged or truncated one, or one naming an outside
	// URI; OutError then says why. Safe on any thread.
	static std::shared_ptr<FglTFRuntimeParser> FromData(
		std::span<const uint8> Data, const FglTFRuntimeConfig& Config, std::string* OutError = nullptr);

	~FglTFRuntimeParser();

	// The nodes below NodeName (every root of the scene for an empty name), without the excluded
	// nodes and what is below them, as one mesh; none when no triangle results or an accessor
	// reaches outside its buffer. Safe on any thread.
	std::optional<FStaticMeshData> BuildStaticMeshData(const std::string& NodeName, const std::vector<std::string>& ExcludeNodes) const;

	// BuildStaticMeshData on a worker, then on the game thread a mesh under the configuration's
	// outer, handed to the callback (null when the build failed or the outer has gone).
	void LoadStaticMeshRecursiveAsync(const std::string& NodeName, const std::vector<std::string>& ExcludeNodes,
		FglTFRuntimeStaticMeshAsync AsyncCallback, const FglTFRuntimeStaticMeshConfig& StaticMeshConfig);

private:
	FglTFRuntimeParser(std::unique_ptr<tinygltf::Model> InModel, const FglTFRuntimeConfig& InConfig);

	std::unique_ptr<tinygltf::Model> Model;
	FglTFRuntimeConfig Config;
};
