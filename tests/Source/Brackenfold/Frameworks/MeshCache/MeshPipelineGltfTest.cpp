// The meshes of one level (boundary band, two walls, a space slab), built through the caches, copied
// as the actors copy them, and written as glTF 2.0 for a person to open; read back, they must hold
// the vertices and triangles written, lie where the level's shapes are, close up, carry unit
// normals and enclose a positive volume.
#include "MeshCacheTestFixture.h"

#include "Platform/Geometry/DynamicMesh3.h"
#include "Source/Brackenfold/Data/Structures/BFSpaceData.h"
#include "Source/Brackenfold/Frameworks/EventContext/BFEventContext.h"
#include "Source/Brackenfold/Frameworks/MeshCache/BFMeshCaches.h"

#include <gtest/gtest.h>
#include <tiny_gltf.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

namespace
{
	// The engine's frame (left-handed, z up) to glTF's (right-handed, y up): y and z swap, which
	// also turns the engine's clockwise front faces into glTF's counter-clockwise ones.
	std::array<float, 3> ToGltf(const FVector& V) { return {float(V.X), float(V.Z), float(V.Y)}; }

	// Appends the values to the model's first buffer, describes those bytes with a new view and
	// accessor, and returns the accessor's index. Count is in elements, not in values: 12 floats
	// of type VEC3 are a Count of 4.
	template <typename T>
	int32 AddAccessor(tinygltf::Model& Model, const std::vector<T>& Values, int32 Type, int32 ComponentType, int32 Target, int32 Count)
	{
		tinygltf::Buffer& Buffer = Model.buffers.front();
		// Must be read before the resize, since the old end of the buffer is where the new block
		// starts. The callers pass floats and 32-bit indices, so each block is a multiple of four
		// bytes and the next one starts aligned.
		const size_t Offset = Buffer.data.size();
		Buffer.data.resize(Offset + Values.size() * sizeof(T));
		std::memcpy(Buffer.data.data() + Offset, Values.data(), Values.size() * sizeof(T));
		tinygltf::BufferView View;
		View.buffer = 0;
		View.byteOffset = Offset;
		View.byteLength = Values.size() * sizeof(T);
		View.target = Target;
		Model.bufferViews.push_back(View);
		tinygltf::Accessor Accessor;
		Accessor.bufferView = static_cast<int>(Model.bufferViews.size()) - 1;
		Accessor.componentType = ComponentType;
		Accessor.type = Type;
		Accessor.count = Count;
		Model.accessors.push_back(Accessor);
		return static_cast<int32>(Model.accessors.size()) - 1;
	}

	// One glTF vertex per (vertex, normal element) corner pair, so split normals stay split.
	// Returns the number of glTF vertices.
	int32 AddMesh(tinygltf::Model& Model, const FDynamicMesh3& Mesh, const std::string& Name)
	{
		// The mesh must already have its attributes with a normal overlay, as both the corner
		// pairs and the normals are read from it.
		const FDynamicMeshNormalOverlay& Normals = *Mesh.Attributes()->PrimaryNormals();
		// Maps each pair to its glTF index. A tube corner where three faces meet with split
		// normals is one mesh vertex but becomes three glTF vertices.
		std::map<std::pair<int32, int32>, uint32> Corners;
		std::vector<float> Positions;
		std::vector<float> NormalValues;
		std::vector<float> Colours;
		std::vector<uint32> Indices;
		FBox Bounds;
		for (int32 Triangle = 0; Triangle < Mesh.TriangleCount(); ++Triangle)
		{
			for (int32 Corner = 0; Corner < 3; ++Corner)
			{
				const int32 Vertex = Mesh.GetTriangle(Triangle)[Corner];
				const int32 Element = Normals.GetTriangle(Triangle)[Corner];
				// The map's size is taken before the insertion, so new pairs are numbered 0, 1, 2
				// in the order they are met, the same order in which their values are appended
				// below. For a pair already present nothing is inserted and Found gives its
				// earlier index.
				const auto [Found, bNew] = Corners.emplace(std::make_pair(Vertex, Element), static_cast<uint32>(Corners.size()));
				if (bNew)
				{
					const std::array<float, 3> P = ToGltf(Mesh.GetVertex(Vertex));
					const std::array<float, 3> N = ToGltf(FVector(Normals.GetElement(Element)));
					const FVector3f C = Mesh.GetVertexColor(Vertex);
					Positions.insert(Positions.end(), P.begin(), P.end());
					NormalValues.insert(NormalValues.end(), N.begin(), N.end());
					Colours.insert(Colours.end(), {C.X, C.Y, C.Z});
					// Grown from the converted floats, so the bounds are in glTF's axes and match
					// the written values rather than the mesh's doubles.
					Bounds += FVector(P[0], P[1], P[2]);
				}
				Indices.push_back(Found->second);
			}
		}
		const int32 Count = static_cast<int32>(Corners.size());
		tinygltf::Primitive Primitive;
		Primitive.mode = TINYGLTF_MODE_TRIANGLES;
		Primitive.attributes["POSITION"] =
			AddAccessor(Model, Positions, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER, Count);
		// glTF requires the bounds on the POSITION accessor. They have to be set here, while that
		// accessor is still the last one; after the next AddAccessor call back() would be the
		// normals.
		Model.accessors.back().minValues = {Bounds.Min.X, Bounds.Min.Y, Bounds.Min.Z};
		Model.accessors.back().maxValues = {Bounds.Max.X, Bounds.Max.Y, Bounds.Max.Z};
		Primitive.attributes["NORMAL"] =
			AddAccessor(Model, NormalValues, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER, Count);
		Primitive.attributes["COLOR_0"] =
			AddAccessor(Model, Colours, TINYGLTF_TYPE_VEC3, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TARGET_ARRAY_BUFFER, Count);
		// The count here is the number of indices, three per triangle, not the number of vertices
		// used for the attributes above.
		Primitive.indices = AddAccessor(Model, Indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
			TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER, static_cast<int32>(Indices.size()));
		tinygltf::Mesh GltfMesh;
		GltfMesh.name = Name;
		GltfMesh.primitives.push_back(Primitive);
		Model.meshes.push_back(GltfMesh);
		tinygltf::Node Node;
		Node.name = Name;
		// A mesh appears in the scene only through a node, and the node only by being listed in
		// the scene, so both are added along with it.
		Node.mesh = static_cast<int>(Model.meshes.size()) - 1;
		Model.nodes.push_back(Node);
		Model.scenes.front().nodes.push_back(static_cast<int>(Model.nodes.size()) - 1);
		return Count;
	}

	// The reverse of AddAccessor. It copies one unbroken block, so it suits data packed without a
	// stride, and T must have the size of the accessor's component type.
	template <typename T> std::vector<T> ReadAccessor(const tinygltf::Model& Model, int32 Index, int32 Components)
	{
		const tinygltf::Accessor& Accessor = Model.accessors[Index];
		const tinygltf::BufferView& View = Model.bufferViews[Accessor.bufferView];
		std::vector<T> Values(Accessor.count * Components);
		std::memcpy(
			Values.data(), Model.buffers[View.buffer].data.data() + View.byteOffset + Accessor.byteOffset, Values.size() * sizeof(T));
		return Values;
	}

	// What a read-back mesh shows.
	struct FMeshFacts
	{
		// Counted after the split by normals, so it is compared with what AddMesh returned and not
		// with the mesh's own vertex count.
		int32 Vertices = 0;
		int32 Triangles = 0;
		// In glTF's axes: index 0 is the engine's X, index 1 its height and index 2 its Y.
		std::array<double, 3> Min{};
		std::array<double, 3> Max{};
		// Edges between distinct positions that are not in exactly two triangles with area.
		int32 OpenEdges = 0;
		// The largest difference from length 1 over all normals, so a single bad one is enough to
		// fail.
		double MaxNormalError = 0.0;
		// Signed: it comes out negative if the triangles face inwards.
		double Volume = 0.0;
	};

	FMeshFacts Examine(const tinygltf::Model& Model, const tinygltf::Mesh& Mesh)
	{
		const tinygltf::Primitive& Primitive = Mesh.primitives.front();
		const std::vector<float> Positions = ReadAccessor<float>(Model, Primitive.attributes.at("POSITION"), 3);
		const std::vector<float> Normals = ReadAccessor<float>(Model, Primitive.attributes.at("NORMAL"), 3);
		const std::vector<uint32> Indices = ReadAccessor<uint32>(Model, Primitive.indices, 1);
		FMeshFacts Facts;
		Facts.Vertices = static_cast<int32>(Positions.size() / 3);
		Facts.Triangles = static_cast<int32>(Indices.size() / 3);
		for (int32 Axis = 0; Axis < 3; ++Axis)
		{
			// Read from the accessor's stated bounds, which also checks that these survive the
			// file.
			Facts.Min[Axis] = Model.accessors[Primitive.attributes.at("POSITION")].minValues[Axis];
			Facts.Max[Axis] = Model.accessors[Primitive.attributes.at("POSITION")].maxValues[Axis];
		}
		for (size_t Vertex = 0; Vertex < Normals.size(); Vertex += 3)
		{
			const double Length = std::sqrt(double(Normals[Vertex]) * Normals[Vertex] + double(Normals[Vertex + 1]) * Normals[Vertex + 1]
				+ double(Normals[Vertex + 2]) * Normals[Vertex + 2]);
			Facts.MaxNormalError = std::max(Facts.MaxNormalError, std::abs(Length - 1.0));
		}
		// Positions welded at a thousandth of a unit; triangles without area left out.
		const auto Weld = [&Positions](uint32 Index) {
			// Split normals leave several vertices at one place, and by index their edges would
			// all look open. Rounding to whole thousandths gives them the same key: 1000.125
			// becomes 1000125 and -0.125 becomes -125.
			return std::array<int64, 3>{std::llround(Positions[3 * Index] * 1000.0), std::llround(Positions[3 * Index + 1] * 1000.0),
				std::llround(Positions[3 * Index + 2] * 1000.0)};
		};
		const auto At = [&Positions](
							uint32 Index) { return FVector(Positions[3 * Index], Positions[3 * Index + 1], Positions[3 * Index + 2]); };
		std::map<std::pair<std::array<int64, 3>, std::array<int64, 3>>, int32> Edges;
		for (size_t Corner = 0; Corner < Indices.size(); Corner += 3)
		{
			const FVector A = At(Indices[Corner]);
			const FVector B = At(Indices[Corner + 1]);
			const FVector C = At(Indices[Corner + 2]);
			// The signed volume of the tetrahedron from the origin to the triangle. Over a closed
			// mesh the parts outside cancel, so the sum is the enclosed volume wherever the origin
			// lies. Triangles without area add next to nothing, so it does no harm that they are
			// included.
			Facts.Volume += (A | (B ^ C)) / 6.0;
			// Collapsed triangles would add to the count of edges that already have their two real
			// triangles, and a closed mesh would be reported as open.
			if (((B - A) ^ (C - A)).Size() < 1e-6)
			{
				continue;
			}
			for (int32 Side = 0; Side < 3; ++Side)
			{
				std::array<int64, 3> From = Weld(Indices[Corner + Side]);
				std::array<int64, 3> To = Weld(Indices[Corner + (Side + 1) % 3]);
				// Neighbouring triangles run along their common edge in opposite directions.
				// Ordering the two ends makes both count towards the same entry.
				if (To < From)
				{
					std::swap(From, To);
				}
				++Edges[{From, To}];
			}
		}
		for (const auto& [Edge, Count] : Edges)
		{
			// One triangle means a hole and three or more mean that surfaces meet along the edge.
			// Both count as open.
			Facts.OpenEdges += Count == 2 ? 0 : 1;
		}
		return Facts;
	}

	struct FMeshPipelineGltfTest : FBFMeshCacheTestFixture
	{
		UBFLevelData* Level = AddLevel("L0", KeyPlan);

		// A derived destructor's body runs before the members and the base are destroyed, so the
		// pumping still has the whole fixture to work with.
		~FMeshPipelineGltfTest() override { PumpUntilIdle(); }

		// Copies the shared result's mesh in the callback, as the actors do.
		template <typename CacheType>
		static typename CacheType::FCallback CopyInto(std::map<std::string, FDynamicMesh3>& Meshes, const std::string& Name)
		{
			// The lambda holds the map by reference, so the map has to outlive the pumping, and
			// the name by value, since the argument may be gone by then. The assignment copies the
			// mesh itself, not the shared pointer.
			typename CacheType::FCallback Callback;
			Callback.Delegate.BindLambda(
				[&Meshes, Name](const std::shared_ptr<FBFMeshCacheResult>& Result) { Meshes[Name] = *Result->Mesh; });
			return Callback;
		}
	};

	TEST_F(FMeshPipelineGltfTest, ALevelsMeshesWrittenAsGltfReadBackClosedAndWhereTheyBelong)
	{
		UBFPolyLineData* Boundary = AddBoundary(KeyPlan, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
		UBFPolyLineData* Straight = AddWall({{200, 200}, {800, 200}});
		UBFPolyLineData* Bent = AddWall({{200, 400}, {500, 400}, {500, 800}});
		UBFSpaceData* Space = MakeRegistered<UBFSpaceData>(KeyPlan);
		// The loop runs the opposite way round from the boundary's points above.
		Space->EdgeLoops = {FBFEdgeLoop{{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}}};

		FBFBoundaryMeshCache Boundaries;
		FBFInteriorPolyLineMeshCache Walls;
		FBFSpaceMeshCache Spaces;
		BFMeshCacheUtils::AdvanceProjectGeneration();
		std::map<std::string, FDynamicMesh3> Meshes;
		{
			// The block ends the context before the pumping starts, so all four requests are made
			// within the one context.
			FBFEventContext Context("the level's meshes");
			Boundaries.RequestNewMesh(
				FBFBoundaryCacheKey{Boundary, 300.0f, 0.25f}, CopyInto<FBFBoundaryMeshCache>(Meshes, "band"), {Level, Boundary});
			Walls.RequestNewMesh(FBFInteriorPolyLineCacheKey{Straight, KeyPlan, 300.0f, 10.0f},
				CopyInto<FBFInteriorPolyLineMeshCache>(Meshes, "straight wall"), {Level});
			// Both walls go through one cache with equal heights and thicknesses; only the
			// polyline in the key tells them apart.
			Walls.RequestNewMesh(FBFInteriorPolyLineCacheKey{Bent, KeyPlan, 300.0f, 10.0f},
				CopyInto<FBFInteriorPolyLineMeshCache>(Meshes, "bent wall"), {Level});
			Spaces.RequestNewMesh(
				FBFSpaceCacheKey{Space, KeyPlan, 0.0f, 0.25f, 1.0f}, CopyInto<FBFSpaceMeshCache>(Meshes, "space"), {Level});
		}
		PumpUntilIdle();
		// An entry is created only inside a callback, and each callback has its own name, so four
		// entries mean that all four have run.
		ASSERT_EQ(Meshes.size(), 4u);

		tinygltf::Model Model;
		Model.asset.version = "2.0";
		Model.asset.generator = "Brackenfold mesh pipeline test";
		// AddAccessor and AddMesh use the first buffer and the first scene without checking, so
		// both must exist before the loop.
		Model.buffers.emplace_back();
		Model.scenes.emplace_back();
		Model.defaultScene = 0;
		std::map<std::string, std::pair<int32, int32>> Written;
		for (const auto& [Name, Mesh] : Meshes)
		{
			// Keeps the vertex and triangle counts under the mesh's name, by which they are found
			// again after reading.
			Written[Name] = {AddMesh(Model, Mesh, Name), Mesh.TriangleCount()};
		}
		const std::filesystem::path Directory = std::filesystem::path(BF_TEST_OUTPUT_DIR) / "mesh-pipeline";
		std::filesystem::create_directories(Directory);
		const std::string Path = (Directory / "level.gltf").string();
		tinygltf::TinyGLTF Gltf;
		// Embedding puts the buffer into the .gltf as text, so the one file can be opened by
		// itself. It is not written as binary because the ASCII loader reads it back below.
		ASSERT_TRUE(Gltf.WriteGltfSceneToFile(
			&Model, Path, /*embedImages=*/true, /*embedBuffers=*/true, /*prettyPrint=*/true, /*writeBinary=*/false));
		std::cout << "The level's meshes: " << Path << std::endl;

		tinygltf::Model Read;
		std::string Error;
		std::string Warning;
		ASSERT_TRUE(Gltf.LoadASCIIFromFile(&Read, &Error, &Warning, Path)) << Error;
		ASSERT_EQ(Read.meshes.size(), 4u);
		for (const tinygltf::Mesh& Mesh : Read.meshes)
		{
			const FMeshFacts Facts = Examine(Read, Mesh);
			EXPECT_EQ(Facts.Vertices, Written[Mesh.name].first) << Mesh.name;
			EXPECT_EQ(Facts.Triangles, Written[Mesh.name].second) << Mesh.name;
			EXPECT_GT(Facts.Triangles, 0) << Mesh.name;
			// The checks up to the volume hold for any of the meshes. The bent wall has no figures
			// of its own further down and rests on these alone.
			EXPECT_EQ(Facts.OpenEdges, 0) << Mesh.name << " is closed";
			EXPECT_LT(Facts.MaxNormalError, 1e-5) << Mesh.name << " has unit normals";
			EXPECT_GT(Facts.Volume, 0.0) << Mesh.name << " faces outwards";
			if (Mesh.name == "band")
			{
				EXPECT_NEAR(Facts.Min[0], -0.125, 1e-4);
				EXPECT_NEAR(Facts.Max[0], 1000.125, 1e-4);
				EXPECT_NEAR(Facts.Min[1], 0.0, 1e-6);
				EXPECT_NEAR(Facts.Max[1], 300.0, 1e-6);
				// The outer square has sides of 1000.25 and the inner one of 999.75. Their areas
				// differ by 0.5 * 2000 = 1000, and times the height of 300 that is 300000.
				EXPECT_NEAR(Facts.Volume, (1000.25 * 1000.25 - 999.75 * 999.75) * 300.0, 1.0) << "a quarter-unit band around the square";
			}
			if (Mesh.name == "straight wall")
			{
				// The wall runs from X 200 to 800, so it is 600 long, and with square ends the
				// volume is simply length times thickness times height: 1800000.
				EXPECT_NEAR(Facts.Volume, 600.0 * 10.0 * 300.0, 1.0);
			}
			if (Mesh.name == "space")
			{
				EXPECT_NEAR(Facts.Min[1], -1.0, 1e-6) << "the slab hangs below the floor";
				EXPECT_NEAR(Facts.Volume, 1000.0 * 1000.0 * 1.0, 1.0);
			}
		}
		// The colours carry the selection ids: the band's side faces are not all black.
		const tinygltf::Mesh& Band =
			*std::find_if(Read.meshes.begin(), Read.meshes.end(), [](const tinygltf::Mesh& Mesh) { return Mesh.name == "band"; });
		const std::vector<float> Colours = ReadAccessor<float>(Read, Band.primitives.front().attributes.at("COLOR_0"), 3);
		// One component above zero is enough here; which id belongs on which vertex is left to the
		// post-processor tests.
		EXPECT_TRUE(std::any_of(Colours.begin(), Colours.end(), [](float Value) { return Value > 0.0f; }));
	}
}
