/*
 * Parses glTF bytes from memory and flattens the node tree into the data of one static mesh.
 * FromData runs the loader with file access refused and keeps the model, which is only read
 * afterwards. BuildStaticMeshData picks root nodes and walks them with an FMeshMerger, which
 * multiplies transforms down the tree and appends the vertices, triangles, sections and material
 * slots of surface primitives. Accessors are reached through ViewAccessor, whose bounds checks the
 * later unchecked reads rely on. LoadStaticMeshRecursiveAsync builds on a worker and creates the
 * mesh object on the game thread.
 */
#include "Plugins/glTFRuntime/glTFRuntimeParser.h"

#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Object/Package.h"
#include "Platform/Object/Pointers/WeakObjectPtr.h"
#include "Platform/Tasks/Async.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string_view>
#include <utility>

namespace
{
// Column-major, as glTF stores node matrices.
using FMatrix4 = std::array<double, 16>;

constexpr FMatrix4 Identity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// Bounds AddNode's recursion. Roots start at depth 0 and depth 256 is still taken, so a child list
// that leads back to its own node fails at depth 257 instead of recursing without end.
constexpr int32 MaxNodeDepth = 256;

// This and the next three functions are the loader's file callbacks: existence tests say no, paths
// come back unexpanded, and reads and writes fail with a message appended to the loader's error.
bool RefuseFileExists(const std::string&, void*)
{
	return false;
}

std::string KeepPath(const std::string& Path, void*)
{
	return Path;
}

bool RefuseReadFile(std::vector<unsigned char>*, std::string* Error, const std::string& Path, void*)
{
	if (Error != nullptr)
	{
		*Error += "outside file refused: " + Path + "\n";
	}
	return false;
}

bool RefuseWriteFile(std::string* Error, const std::string&, const std::vector<unsigned char>&, void*)
{
	if (Error != nullptr)
	{
		*Error += "writing files refused\n";
	}
	return false;
}

// Images are not decoded: the mesh has no use for their pixels.
bool KeepImageUndecoded(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*)
{
	return true;
}

bool IsEmbedded(const std::string& Uri)
{
	// An empty URI belongs to data held in a GLB chunk or a buffer view; a data URI carries its
	// own bytes. The prefix test is case-sensitive.
	return Uri.empty() || Uri.starts_with("data:");
}

bool NamesOutsideUri(const tinygltf::Model& Model)
{
	for (const tinygltf::Buffer& Buffer : Model.buffers)
	{
		if (!IsEmbedded(Buffer.uri))
		{
			return true;
		}
	}
	for (const tinygltf::Image& Image : Model.images)
	{
		if (!IsEmbedded(Image.uri))
		{
			return true;
		}
	}
	return false;
}

// The product applies B first, then A. Row and Column address element Column * 4 + Row.
FMatrix4 Multiply(const FMatrix4& A, const FMatrix4& B)
{
	FMatrix4 Result{};
	for (int32 Column = 0; Column < 4; ++Column)
	{
		for (int32 Row = 0; Row < 4; ++Row)
		{
			double Sum = 0.0;
			for (int32 K = 0; K < 4; ++K)
			{
				Sum += A[K * 4 + Row] * B[Column * 4 + K];
			}
			Result[Column * 4 + Row] = Sum;
		}
	}
	return Result;
}

FMatrix4 LocalTransform(const tinygltf::Node& Node)
{
	// A full matrix takes precedence, and the separate scale, rotation and translation are then
	// ignored. Arrays of an unexpected size count as absent.
	if (Node.matrix.size() == 16)
	{
		FMatrix4 Matrix;
		std::copy(Node.matrix.begin(), Node.matrix.end(), Matrix.begin());
		return Matrix;
	}
	// Each part is multiplied on from the left, so a point is scaled first and moved last. With
	// scale 2 and translation 5 along X, x = 1 goes to 2 * 1 + 5 = 7, not 12.
	FMatrix4 Transform = Identity;
	if (Node.scale.size() == 3)
	{
		FMatrix4 Scale = Identity;
		Scale[0] = Node.scale[0];
		Scale[5] = Node.scale[1];
		Scale[10] = Node.scale[2];
		Transform = Scale;
	}
	if (Node.rotation.size() == 4)
	{
		const double X = Node.rotation[0], Y = Node.rotation[1], Z = Node.rotation[2], W = Node.rotation[3];
		// Built column by column from a quaternion taken to have unit length. A quarter turn about
		// Z, (0, 0, 0.7071, 0.7071), makes the first column (0, 1, 0), so X turns into Y.
		const FMatrix4 Rotation = {1 - 2 * (Y * Y + Z * Z), 2 * (X * Y + Z * W), 2 * (X * Z - Y * W), 0,
			2 * (X * Y - Z * W), 1 - 2 * (X * X + Z * Z), 2 * (Y * Z + X * W), 0,
			2 * (X * Z + Y * W), 2 * (Y * Z - X * W), 1 - 2 * (X * X + Y * Y), 0,
			0, 0, 0, 1};
		Transform = Multiply(Rotation, Transform);
	}
	if (Node.translation.size() == 3)
	{
		FMatrix4 Translation = Identity;
		Translation[12] = Node.translation[0];
		Translation[13] = Node.translation[1];
		Translation[14] = Node.translation[2];
		Transform = Multiply(Translation, Transform);
	}
	return Transform;
}

// Where one accessor's elements lie, checked to stay inside its buffer.
struct FAccessorView
{
	// Points into the model's buffer without owning it, so a view is valid only while that model
	// lives unchanged.
	const uint8* Data = nullptr;
	std::size_t Stride = 0;
	std::size_t Count = 0;
	int32 ComponentType = 0;
	bool bNormalized = false;

	// Copies bytes instead of casting the pointer, because the data need not be aligned for T.
	// Nothing is checked here: Element must be below Count, and T and Component must fit the
	// accessor's type.
	template <typename T>
	T Read(std::size_t Element, int32 Component) const
	{
		T Value;
		std::memcpy(&Value, Data + Element * Stride + Component * sizeof(T), sizeof(T));
		return Value;
	}

	// One component as a number: floats as they are, normalised integers mapped onto [0, 1] (signed
	// ones onto [-1, 1]), other integers as their value.
	double ReadNumber(std::size_t Element, int32 Component) const
	{
		switch (ComponentType)
		{
		case TINYGLTF_COMPONENT_TYPE_BYTE:
			return Scaled(Read<int8>(Element, Component), 127.0);
		case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
			return Scaled(Read<uint8>(Element, Component), 255.0);
		case TINYGLTF_COMPONENT_TYPE_SHORT:
			return Scaled(Read<int16>(Element, Component), 32767.0);
		case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
			return Scaled(Read<uint16>(Element, Component), 65535.0);
		case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
			return Read<uint32>(Element, Component);
		default:
			return Read<float>(Element, Component);
		}
	}

private:
	// Signed types reach one step further down than up: a byte of -128 gives -128 / 127 = -1.008,
	// which is clamped to -1.
	double Scaled(double Value, double Largest) const { return bNormalized ? std::max(Value / Largest, -1.0) : Value; }
};

// Gives nothing for an index of -1, a sparse accessor, a missing buffer view, a type the caller
// did not ask for, or a range that leaves the view or the buffer. Otherwise each of the Count
// elements can be read whole.
std::optional<FAccessorView> ViewAccessor(const tinygltf::Model& Model, int32 Index, int32 Type, std::span<const int32> ComponentTypes)
{
	if (Index < 0 || static_cast<std::size_t>(Index) >= Model.accessors.size())
	{
		return std::nullopt;
	}
	const tinygltf::Accessor& Accessor = Model.accessors[Index];
	if (Accessor.type != Type || Accessor.sparse.isSparse || Accessor.bufferView < 0 ||
		static_cast<std::size_t>(Accessor.bufferView) >= Model.bufferViews.size() ||
		std::find(ComponentTypes.begin(), ComponentTypes.end(), Accessor.componentType) == ComponentTypes.end())
	{
		return std::nullopt;
	}
	const tinygltf::BufferView& View = Model.bufferViews[Accessor.bufferView];
	if (View.buffer < 0 || static_cast<std::size_t>(View.buffer) >= Model.buffers.size())
	{
		return std::nullopt;
	}
	const std::vector<unsigned char>& Buffer = Model.buffers[View.buffer].data;
	const std::size_t ElementSize = static_cast<std::size_t>(tinygltf::GetComponentSizeInBytes(Accessor.componentType)) *
		static_cast<std::size_t>(tinygltf::GetNumComponentsInType(Type));
	const std::size_t Stride = View.byteStride != 0 ? View.byteStride : ElementSize;
	// Each offset is compared with its limit before it is subtracted, here and for Room below, so
	// the unsigned subtractions cannot wrap.
	if (Stride < ElementSize || View.byteOffset > Buffer.size() || View.byteLength > Buffer.size() - View.byteOffset ||
		Accessor.byteOffset > View.byteLength)
	{
		return std::nullopt;
	}
	const std::size_t Room = View.byteLength - Accessor.byteOffset;
	// The last element needs its own size, not a full stride. With Room 40, elements of 12 bytes
	// and a stride of 16, (40 - 12) / 16 = 1, so two elements fit; a third would end at byte 44.
	// Dividing, rather than multiplying the count by the stride, keeps a huge count from
	// overflowing.
	if (Accessor.count > 0 && (Room < ElementSize || (Accessor.count - 1) > (Room - ElementSize) / Stride))
	{
		return std::nullopt;
	}
	return FAccessorView{
		Buffer.data() + View.byteOffset + Accessor.byteOffset, Stride, Accessor.count, Accessor.componentType, Accessor.normalized};
}

// Appends the triangles of the nodes below a root to one mesh.
class FMeshMerger
{
public:
	// Model and ExcludeNodes are held by reference and must outlive the merger. After AddNode
	// returns false the mesh may hold part of a primitive, so the merger must be dropped, not
	// taken from.
	FMeshMerger(const tinygltf::Model& InModel, double InScale, const std::vector<std::string>& InExcludeNodes)
		: Model(InModel)
		, Scale(InScale)
		, ExcludeNodes(InExcludeNodes)
	{
	}

	// False when an accessor or an index reaches outside its data, or the nodes nest too deep.
	bool AddNode(int32 NodeIndex, const FMatrix4& ParentTransform, int32 Depth)
	{
		if (NodeIndex < 0 || static_cast<std::size_t>(NodeIndex) >= Model.nodes.size() || Depth > MaxNodeDepth)
		{
			return false;
		}
		const tinygltf::Node& Node = Model.nodes[NodeIndex];
		// Compared before the mesh and children are touched, so an excluded node takes its whole
		// subtree with it and still counts as success. This holds for a root as well.
		if (std::find(ExcludeNodes.begin(), ExcludeNodes.end(), Node.name) != ExcludeNodes.end())
		{
			return true;
		}
		const FMatrix4 Transform = Multiply(ParentTransform, LocalTransform(Node));
		if (Node.mesh >= 0)
		{
			if (static_cast<std::size_t>(Node.mesh) >= Model.meshes.size())
			{
				return false;
			}
			for (const tinygltf::Primitive& Primitive : Model.meshes[Node.mesh].primitives)
			{
				// Points and lines have no surface to draw.
				if (IsSurface(Primitive.mode) && !AddPrimitive(Primitive, Transform))
				{
					return false;
				}
			}
		}
		for (const int32 Child : Node.children)
		{
			if (!AddNode(Child, Transform, Depth + 1))
			{
				return false;
			}
		}
		return true;
	}

	FStaticMeshData Take() { return std::move(Mesh); }

private:
	// The component types glTF allows for each attribute, the quantised forms included.
	static constexpr int32 PositionTypes[] = {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_BYTE,
		TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_SHORT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT};
	static constexpr int32 NormalTypes[] = {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_BYTE, TINYGLTF_COMPONENT_TYPE_SHORT};
	static constexpr int32 TexCoordTypes[] = {TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_COMPONENT_TYPE_BYTE,
		TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_SHORT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT};
	static constexpr int32 IndexTypes[] = {
		TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT};

	static bool IsSurface(int32 Mode)
	{
		return Mode == TINYGLTF_MODE_TRIANGLES || Mode == TINYGLTF_MODE_TRIANGLE_STRIP || Mode == TINYGLTF_MODE_TRIANGLE_FAN;
	}

	// The corners of the primitive's triangles, three a triangle, in the order of a list: a strip's
	// odd triangles turned round so that all keep the first one's winding, a fan's about its first
	// corner.
	static std::vector<uint32> ToTriangleList(int32 Mode, std::vector<uint32> Corners)
	{
		// Fewer than three corners are handed back as they are: AddPrimitive finds no whole
		// triangle in them, and the subtraction of 2 below cannot wrap.
		if (Mode == TINYGLTF_MODE_TRIANGLES || Corners.size() < 3)
		{
			return Corners;
		}
		std::vector<uint32> List;
		List.reserve((Corners.size() - 2) * 3);
		for (std::size_t Index = 0; Index + 2 < Corners.size(); ++Index)
		{
			if (Mode == TINYGLTF_MODE_TRIANGLE_FAN)
			{
				List.insert(List.end(), {Corners[0], Corners[Index + 1], Corners[Index + 2]});
			}
			else if (Index % 2 == 0)
			{
				List.insert(List.end(), {Corners[Index], Corners[Index + 1], Corners[Index + 2]});
			}
			else
			{
				// Swapping the first two corners keeps the winding: the strip 0, 1, 2, 3 gives (0,
				// 1, 2) and then (2, 1, 3).
				List.insert(List.end(), {Corners[Index + 1], Corners[Index], Corners[Index + 2]});
			}
		}
		return List;
	}

	// glTF's frame to the engine's: Y and Z swap places.
	FVector ToEngine(double X, double Y, double Z) const { return FVector(X, Z, Y); }

	FVector TransformPoint(const FMatrix4& M, double X, double Y, double Z) const
	{
		// The matrix works in glTF's frame, so it is applied before the axes swap. With an
		// identity matrix and Scale 100, (1, 2, 3) becomes (100, 300, 200).
		return ToEngine(M[0] * X + M[4] * Y + M[8] * Z + M[12], M[1] * X + M[5] * Y + M[9] * Z + M[13],
				   M[2] * X + M[6] * Y + M[10] * Z + M[14]) *
			Scale;
	}

	// Normals go through the cofactors of the linear part, which keeps them perpendicular.
	FVector TransformNormal(const FMatrix4& M, double X, double Y, double Z) const
	{
		const double A = M[0], B = M[4], C = M[8], D = M[1], E = M[5], F = M[9], G = M[2], H = M[6], I = M[10];
		const double Determinant = A * (E * I - F * H) - B * (D * I - F * G) + C * (D * H - E * G);
		// The cofactors are the inverse transpose times the determinant, so a mirroring transform
		// would turn the normal round; Sign undoes that, and normalising removes the remaining
		// factor. Scaling X by 2 has cofactors (1, 2, 2): the normal (1, 1, 0) becomes (1, 2, 0),
		// still perpendicular to the surface direction (1, -1, 0), which is now (2, -1, 0).
		const double Sign = Determinant < 0.0 ? -1.0 : 1.0;
		const double NX = (E * I - F * H) * X + (F * G - D * I) * Y + (D * H - E * G) * Z;
		const double NY = (C * H - B * I) * X + (A * I - C * G) * Y + (B * G - A * H) * Z;
		const double NZ = (B * F - C * E) * X + (C * D - A * F) * Y + (A * E - B * D) * Z;
		return ToEngine(NX, NY, NZ).GetSafeNormal() * Sign;
	}

	// Materials are matched by glTF index, not name, so two that share a name keep separate slots.
	// SlotMaterials and Mesh.StaticMaterials must grow together, since a slot number indexes both.
	// Primitives with materials 5, -1, 5 get slots 0, 1, 0.
	int32 FindOrAddMaterialSlot(int32 MaterialIndex)
	{
		for (std::size_t Slot = 0; Slot < SlotMaterials.size(); ++Slot)
		{
			if (SlotMaterials[Slot] == MaterialIndex)
			{
				return static_cast<int32>(Slot);
			}
		}
		std::string Name = "DefaultMaterial";
		if (MaterialIndex >= 0 && static_cast<std::size_t>(MaterialIndex) < Model.materials.size())
		{
			Name = Model.materials[MaterialIndex].name.empty() ? "Material_" + std::to_string(MaterialIndex)
															   : Model.materials[MaterialIndex].name;
		}
		SlotMaterials.push_back(MaterialIndex);
		Mesh.StaticMaterials.push_back({FName(Name)});
		return static_cast<int32>(SlotMaterials.size() - 1);
	}

	bool AddPrimitive(const tinygltf::Primitive& Primitive, const FMatrix4& Transform)
	{
		const auto Find = [&Primitive](const char* Name) {
			const auto Found = Primitive.attributes.find(Name);
			return Found != Primitive.attributes.end() ? Found->second : -1;
		};
		const std::optional<FAccessorView> Positions = ViewAccessor(Model, Find("POSITION"), TINYGLTF_TYPE_VEC3, PositionTypes);
		if (!Positions)
		{
			return false;
		}
		std::optional<FAccessorView> Normals = ViewAccessor(Model, Find("NORMAL"), TINYGLTF_TYPE_VEC3, NormalTypes);
		std::optional<FAccessorView> UVs = ViewAccessor(Model, Find("TEXCOORD_0"), TINYGLTF_TYPE_VEC2, TexCoordTypes);
		// One vertex number reads from all the views, so unequal counts are refused before
		// anything is appended.
		if ((Normals && Normals->Count != Positions->Count) || (UVs && UVs->Count != Positions->Count))
		{
			return false;
		}

		// A primitive's indices count from 0, so this offset moves them behind the vertices
		// already merged: with 24 present, index 2 becomes 26.
		const std::size_t FirstVertex = Mesh.Positions.size();
		for (std::size_t Vertex = 0; Vertex < Positions->Count; ++Vertex)
		{
			Mesh.Positions.push_back(TransformPoint(
				Transform, Positions->ReadNumber(Vertex, 0), Positions->ReadNumber(Vertex, 1), Positions->ReadNumber(Vertex, 2)));
			// Zero vectors fill in for missing normals and UVs, which keeps both arrays parallel
			// to Positions.
			Mesh.Normals.push_back(Normals ? TransformNormal(Transform, Normals->ReadNumber(Vertex, 0), Normals->ReadNumber(Vertex, 1),
									   Normals->ReadNumber(Vertex, 2))
										   : FVector::ZeroVector);
			Mesh.UVs.push_back(UVs ? FVector2D(UVs->ReadNumber(Vertex, 0), UVs->ReadNumber(Vertex, 1)) : FVector2D::ZeroVector);
		}

		std::vector<uint32> Indices;
		if (Primitive.indices >= 0)
		{
			const std::optional<FAccessorView> IndexView = ViewAccessor(Model, Primitive.indices, TINYGLTF_TYPE_SCALAR, IndexTypes);
			if (!IndexView)
			{
				return false;
			}
			Indices.reserve(IndexView->Count);
			for (std::size_t Element = 0; Element < IndexView->Count; ++Element)
			{
				Indices.push_back(ReadIndex(*IndexView, Element));
			}
		}
		else
		{
			for (std::size_t Vertex = 0; Vertex < Positions->Count; ++Vertex)
			{
				Indices.push_back(static_cast<uint32>(Vertex));
			}
		}
		Indices = ToTriangleList(Primitive.mode, std::move(Indices));
		FStaticMeshSection Section;
		Section.MaterialIndex = FindOrAddMaterialSlot(Primitive.material);
		Section.FirstTriangle = Mesh.GetNumTriangles();
		// Takes whole triangles; one or two corners left over are dropped, so 7 corners give 2
		// triangles.
		for (std::size_t Corner = 0; Corner + 2 < Indices.size(); Corner += 3)
		{
			const uint32 A = Indices[Corner], B = Indices[Corner + 1], C = Indices[Corner + 2];
			// Tested against this primitive's own count before the offset is added; afterwards, an
			// index that is too large could pass for another primitive's vertex.
			if (A >= Positions->Count || B >= Positions->Count || C >= Positions->Count)
			{
				return false;
			}
			// The mirror of the frame change turns the winding round.
			Mesh.Indices.insert(Mesh.Indices.end(), {static_cast<uint32>(FirstVertex + A), static_cast<uint32>(FirstVertex + C),
														static_cast<uint32>(FirstVertex + B)});
			++Section.NumTriangles;
		}
		if (Section.NumTriangles > 0)
		{
			Mesh.Sections.push_back(Section);
		}
		return true;
	}

	// Reads indices in their stored integer type, regardless of the normalised flag. IndexTypes
	// leaves just the 32-bit type for the default case.
	static uint32 ReadIndex(const FAccessorView& View, std::size_t Element)
	{
		switch (View.ComponentType)
		{
		case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
			return View.Read<uint8>(Element, 0);
		case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
			return View.Read<uint16>(Element, 0);
		default:
			return View.Read<uint32>(Element, 0);
		}
	}

	const tinygltf::Model& Model;
	double Scale;
	const std::vector<std::string>& ExcludeNodes;
	FStaticMeshData Mesh;
	// The glTF material of each slot (-1 for primitives without one).
	std::vector<int32> SlotMaterials;
};

// The roots of the default scene (the first scene without one); every node no other node holds
// when the model has no scene.
std::vector<int32> FindRootNodes(const tinygltf::Model& Model)
{
	if (!Model.scenes.empty())
	{
		const std::size_t Scene =
			Model.defaultScene >= 0 && static_cast<std::size_t>(Model.defaultScene) < Model.scenes.size() ? Model.defaultScene : 0;
		return Model.scenes[Scene].nodes;
	}
	// If node 0 holds node 1 and nothing holds node 2, the roots are 0 and 2. Child indices out of
	// range are passed over here; AddNode refuses them when it reaches their parent.
	std::vector<bool> IsChild(Model.nodes.size(), false);
	for (const tinygltf::Node& Node : Model.nodes)
	{
		for (const int32 Child : Node.children)
		{
			if (Child >= 0 && static_cast<std::size_t>(Child) < IsChild.size())
			{
				IsChild[Child] = true;
			}
		}
	}
	std::vector<int32> Roots;
	for (std::size_t Node = 0; Node < Model.nodes.size(); ++Node)
	{
		if (!IsChild[Node])
		{
			Roots.push_back(static_cast<int32>(Node));
		}
	}
	return Roots;
}
}

FglTFRuntimeParser::FglTFRuntimeParser(std::unique_ptr<tinygltf::Model> InModel, const FglTFRuntimeConfig& InConfig)
	: Model(std::move(InModel))
	, Config(InConfig)
{
}

// Defined here because the header only declares tinygltf::Model, and the unique_ptr needs the full
// type to delete it.
FglTFRuntimeParser::~FglTFRuntimeParser() = default;

std::shared_ptr<FglTFRuntimeParser> FglTFRuntimeParser::FromData(
	std::span<const uint8> Data, const FglTFRuntimeConfig& Config, std::string* OutError)
{
	std::string Error;
	std::string Warning;
	auto Model = std::make_unique<tinygltf::Model>();
	tinygltf::TinyGLTF Loader;
	Loader.SetFsCallbacks({&RefuseFileExists, &KeepPath, &RefuseReadFile, &RefuseWriteFile, nullptr});
	Loader.SetImageLoader(&KeepImageUndecoded, nullptr);
	constexpr std::string_view GlbMagic = "glTF";
	// Data without this four-byte mark is tried as JSON text. The size test comes first so that
	// shorter data is not read past its end.
	const bool bBinary = Data.size() >= GlbMagic.size() && std::memcmp(Data.data(), GlbMagic.data(), GlbMagic.size()) == 0;
	// The loader takes a 32-bit length. The clamp only keeps the cast in range; larger data fails
	// the next test and is never passed on.
	const auto Size = static_cast<unsigned int>(std::min<std::size_t>(Data.size(), 0xFFFFFFFFu));
	const bool bLoaded = Data.size() <= 0xFFFFFFFFu &&
		(bBinary ? Loader.LoadBinaryFromMemory(Model.get(), &Error, &Warning, Data.data(), Size, "")
				 : Loader.LoadASCIIFromString(Model.get(), &Error, &Warning, reinterpret_cast<const char*>(Data.data()), Size, ""));
	if (bLoaded && NamesOutsideUri(*Model))
	{
		Error = "the model names an outside URI";
	}
	else if (bLoaded)
	{
		// The constructor is private, so std::make_shared cannot reach it. Ownership by a
		// shared_ptr is also what shared_from_this needs later.
		return std::shared_ptr<FglTFRuntimeParser>(new FglTFRuntimeParser(std::move(Model), Config));
	}
	if (OutError != nullptr)
	{
		*OutError = Error.empty() ? "not a glTF model" : Error;
	}
	return nullptr;
}

std::optional<FStaticMeshData> FglTFRuntimeParser::BuildStaticMeshData(
	const std::string& NodeName, const std::vector<std::string>& ExcludeNodes) const
{
	std::vector<int32> Roots;
	if (NodeName.empty())
	{
		Roots = FindRootNodes(*Model);
	}
	else
	{
		// The first node with the name wins; no match leaves Roots empty, which ends as no mesh.
		// The walk starts from the identity, so the named node's own transform applies but its
		// parents' do not.
		for (std::size_t Node = 0; Node < Model->nodes.size(); ++Node)
		{
			if (Model->nodes[Node].name == NodeName)
			{
				Roots = {static_cast<int32>(Node)};
				break;
			}
		}
	}
	FMeshMerger Merger(*Model, Config.SceneScale, ExcludeNodes);
	for (const int32 Root : Roots)
	{
		if (!Merger.AddNode(Root, Identity, 0))
		{
			return std::nullopt;
		}
	}
	FStaticMeshData Mesh = Merger.Take();
	if (Mesh.GetNumTriangles() == 0)
	{
		return std::nullopt;
	}
	return Mesh;
}

void FglTFRuntimeParser::LoadStaticMeshRecursiveAsync(const std::string& NodeName, const std::vector<std::string>& ExcludeNodes,
	FglTFRuntimeStaticMeshAsync AsyncCallback, const FglTFRuntimeStaticMeshConfig& StaticMeshConfig)
{
	// Kept beside the weak pointer, which reads null both when no outer was given and when it has
	// since gone. The first case uses the transient package, the second makes no mesh.
	const bool bHasOuter = StaticMeshConfig.Outer != nullptr;
	// Self keeps the parser alive until the worker has run, and the names are copied because the
	// caller's strings may be gone by then.
	AsyncTask(ENamedThreads::AnyBackgroundThreadNormalTask,
		[Self = shared_from_this(), NodeName, ExcludeNodes, Callback = std::move(AsyncCallback),
			Outer = TWeakObjectPtr<UObject>(StaticMeshConfig.Outer), bHasOuter]() mutable {
			// The capture initialiser runs the build on the worker, before the second task is
			// posted, so the game thread receives finished data.
			AsyncTask(ENamedThreads::GameThread, [MeshData = Self->BuildStaticMeshData(NodeName, ExcludeNodes),
														 Callback = std::move(Callback), Outer, bHasOuter]() mutable {
				UStaticMesh* Mesh = nullptr;
				UObject* MeshOuter = bHasOuter ? Outer.Get() : GetTransientPackage();
				if (MeshData && MeshOuter != nullptr)
				{
					Mesh = NewObject<UStaticMesh>(MeshOuter);
					Mesh->SetMeshData(std::move(*MeshData));
				}
				if (Callback)
				{
					Callback(Mesh);
				}
			});
		});
}
