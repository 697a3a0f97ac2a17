/*
 * Flattens a world's mesh components into vertex lists sorted by how they must be drawn. Gather
 * walks actors and components and hands each primitive to the gatherer for its kind; the gatherers
 * resolve a surface, bring corners to world space and pass triangles to an FTriangleSink, which
 * picks the list and writes the vertices. The result holds copies, texture pixels included, and no
 * pointers to world objects, so another thread can read it while the world changes.
 */
#include "Platform/Render/SceneMeshGather.h"

#include "Platform/Framework/Components/DynamicMeshComponent.h"
#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/Engine/MaterialParameterCollectionInstance.h"
#include "Platform/Framework/Engine/SectionPlaneParameters.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Framework/Engine/Texture2D.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"

#include <algorithm>
#include <array>
#include <optional>
#include <cmath>
#include <map>

namespace
{
	const FLinearColor DefaultSurfaceColor(0.5f, 0.5f, 0.5f, 1.0f);

	// The look shared by a run of triangles. The defaults stand for whatever the material chain
	// does not supply, so a component without a material comes out opaque mid-grey.
	struct FSurface
	{
		FLinearColor Color = DefaultSurfaceColor;
		float Opacity = 1.0f;
		const UTexture2D* Texture = nullptr;
		bool bDisableDepthTest = false;
		float Hatching = 0.0f;
	};

	// The search is case-sensitive: "BaseColor" matches, "basecolor" does not.
	bool IsColorParameter(const FName& Name)
	{
		const std::string Text = Name.ToString();
		return Text.find("Color") != std::string::npos || Text.find("Colour") != std::string::npos;
	}

	// A dynamic material's colour parameter (its first one named as a colour, else its first
	// one) and its "Opacity"; inherited from the parent instance when it has none. Drawn without
	// depth test when any material of the chain is.
	FSurface ResolveSurface(const UMaterialInterface* Material)
	{
		FSurface Surface;
		bool bHasColor = false;
		bool bHasOpacity = false;
		// The bound of 16 ends the walk even if parent links form a loop. Values found nearer the
		// start win, because each is taken only while still unset.
		for (int32 Depth = 0; Material && Depth < 16; ++Depth)
		{
			// Read before the cast, so that the plain material ending the chain also has its say.
			Surface.bDisableDepthTest = Surface.bDisableDepthTest || Material->bDisableDepthTest;
			const UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Material);
			if (!Instance)
			{
				break;
			}
			for (auto It = Instance->TextureParameterValues.begin(); !Surface.Texture && It != Instance->TextureParameterValues.end(); ++It)
			{
				const UTexture2D* Texture = It.Value().Get();
				// Takes only textures whose buffer holds exactly four bytes per pixel, so a 2 x 2
				// texture must have 16. An unusable one is passed over and the search goes on, in
				// this instance and then in its parents.
				if (Texture && Texture->GetPixelFormat() == PF_B8G8R8A8 && Texture->GetSizeX() > 0 && Texture->GetSizeY() > 0
					&& Texture->GetPixels().size() == static_cast<size_t>(Texture->GetSizeX()) * Texture->GetSizeY() * 4)
				{
					Surface.Texture = Texture;
				}
			}
			if (!bHasColor)
			{
				const FLinearColor* First = nullptr;
				for (auto It = Instance->VectorParameterValues.begin(); It != Instance->VectorParameterValues.end(); ++It)
				{
					// The first parameter is a fallback that the first colour-named one replaces,
					// after which bHasColor blocks the rest: Tint, BaseColor, EdgeColor gives
					// BaseColor.
					if (!First || (IsColorParameter(It.Key()) && !bHasColor))
					{
						First = &It.Value();
						bHasColor = IsColorParameter(It.Key());
					}
				}
				if (First)
				{
					Surface.Color = *First;
					// Set for the fallback too, so a parent's colour-named parameter does not
					// override a child's plain one.
					bHasColor = true;
				}
			}
			if (!bHasOpacity)
			{
				if (const float* Opacity = Instance->ScalarParameterValues.Find(FName("Opacity")))
				{
					Surface.Opacity = std::clamp(*Opacity, 0.0f, 1.0f);
					bHasOpacity = true;
				}
			}
			Material = Instance->Parent.Get();
		}
		return Surface;
	}

	// Turns world-space triangles into vertices for one primitive. The custom depth and outline
	// flags are fixed for the sink's life, which is why Gather makes a new sink for each
	// primitive. Draws is held by reference and must outlive the sink.
	class FTriangleSink
	{
	public:
		FTriangleSink(FSceneMeshDraws& InDraws, const FVector& InOrigin, bool bInCustomDepth, bool bInOutlined)
			: Draws(InDraws)
			, Origin(InOrigin)
			, bCustomDepth(bInCustomDepth)
			, bOutlined(bInOutlined)
		{
		}

		void Add(const FVector& A, const FVector& B, const FVector& C, const FSurface& Surface, uint16 SelectionId,
			const FVector2D* UVs = nullptr)
		{
			// With this operand order, A (0,0,0), B (1,0,0), C (0,1,0) gives the normal (0,0,-1);
			// swapping two corners flips it. The three vertices share it, so shading is flat.
			FVector Normal = FVector::CrossProduct(C - A, B - A);
			const double Length = Normal.Size();
			// Written as a negated comparison so that NaN is dropped along with zero-area
			// triangles; dividing by such a length would spoil the normal.
			if (!(Length > 0.0) || !std::isfinite(Length))
			{
				return;
			}
			Normal /= Length;
			// The order of the tests is the priority: no depth test beats translucency, and
			// translucency beats texture. A textured surface with opacity 0.5 therefore goes to
			// Translucent, and a texture without UVs falls back to Opaque with the plain colour.
			std::vector<FBasePassVertex>& Target = Surface.bDisableDepthTest ? Draws.Foreground
				: Surface.Opacity < 1.0f                                     ? Draws.Translucent
				: Surface.Texture && UVs                                     ? TexturedTarget(Surface.Texture)
																			 : Draws.Opaque;
			int32 CornerIndex = 0;
			for (const FVector* Corner : {&A, &B, &C})
			{
				FBasePassVertex Vertex;
				if (UVs)
				{
					Vertex.UV[0] = static_cast<float>(UVs[CornerIndex].X);
					Vertex.UV[1] = static_cast<float>(UVs[CornerIndex].Y);
				}
				++CornerIndex;
				// Subtract first, narrow to float after. Near 1,000,000 floats are 0.0625 apart,
				// so narrowing first would lose a detail of 0.01 that survives in the small
				// difference.
				const FVector Relative = *Corner - Origin;
				Vertex.Position[0] = static_cast<float>(Relative.X);
				Vertex.Position[1] = static_cast<float>(Relative.Y);
				Vertex.Position[2] = static_cast<float>(Relative.Z);
				Vertex.Normal[0] = static_cast<float>(Normal.X);
				Vertex.Normal[1] = static_cast<float>(Normal.Y);
				Vertex.Normal[2] = static_cast<float>(Normal.Z);
				Vertex.Color[0] = Surface.Color.R;
				Vertex.Color[1] = Surface.Color.G;
				Vertex.Color[2] = Surface.Color.B;
				// Alpha comes from the resolved opacity; the alpha of Surface.Color is not used.
				Vertex.Color[3] = Surface.Opacity;
				// Id 0x1234 is stored as 52/255 and 18/255, low byte first.
				Vertex.Selection[0] = static_cast<float>(SelectionId & 0xFF) / 255.0f;
				Vertex.Selection[1] = static_cast<float>(SelectionId >> 8) / 255.0f;
				Vertex.Hatching = Surface.Hatching;
				Target.push_back(Vertex);
				// These copies come on top of the main list, whichever one was chosen, and keep
				// the same vertex order.
				if (bCustomDepth)
				{
					Draws.CustomDepth.push_back(Vertex);
				}
				if (bOutlined)
				{
					Draws.Outlined.push_back(Vertex);
				}
			}
		}

	private:
		// The batch of the texture, its pixels copied the first time the frame meets it.
		std::vector<FBasePassVertex>& TexturedTarget(const UTexture2D* Texture)
		{
			if (auto Found = TextureBatches.find(Texture); Found != TextureBatches.end())
			{
				return Draws.TexturedOpaque[Found->second].Vertices;
			}
			auto Copy = std::make_shared<FBasePassTexture>();
			Copy->Width = Texture->GetSizeX();
			Copy->Height = Texture->GetSizeY();
			Copy->Pixels = Texture->GetPixels();
			// The size is recorded before the push, so it is the index the new batch is about to
			// take.
			TextureBatches.emplace(Texture, Draws.TexturedOpaque.size());
			Draws.TexturedOpaque.push_back(FTexturedTriangles{Copy, {}});
			return Draws.TexturedOpaque.back().Vertices;
		}

		FSceneMeshDraws& Draws;
		// Holds indices into Draws.TexturedOpaque, not pointers, since that vector may move its
		// elements when it grows.
		std::map<const UTexture2D*, size_t> TextureBatches;
		FVector Origin;
		bool bCustomDepth = false;
		bool bOutlined = false;
	};

	// Recovers one id byte from a colour channel. Adding 0.5 rounds to nearest, so 52/255 comes
	// back as 52 even if the float product lands just below it; with a shift of 8 it becomes
	// 0x3400.
	uint16 QuantizeIdByte(float Value, int32 Shift)
	{
		const float Clamped = std::clamp(Value, 0.0f, 1.0f);
		return static_cast<uint16>(static_cast<uint32>(Clamped * 255.0f + 0.5f) << Shift);
	}

	// What the product material reads of an instance with at least four custom words: word 0 the
	// selection id, word 1 the hatching pattern (0 to 255 as a float), word 2 a packed sRGB colour (R << 24 | G << 16 | B << 8 | A) that replaces the
	// material's colour unless it is 0, word 3 the opacity; with thirteen words, words 4 to 11 the
	// four plan corners onto which the mesh's unit square is laid (bilinearly, height kept).
	struct FProductInstance
	{
		std::optional<FLinearColor> Color;
		float Hatching = 0.0f;
		float Opacity = 1.0f;
		std::optional<std::array<FVector2D, 4>> Corners;
	};

	// Thresholds on the number of custom words per instance; with fewer than ProductWords the
	// instance keeps its material's look.
	constexpr int32 ProductWords = 4;
	constexpr int32 ProceduralProductWords = 13;

	std::optional<FProductInstance> ReadProductInstance(const UInstancedStaticMeshComponent& Component, int32 Instance)
	{
		const int32 Words = Component.GetNumCustomDataFloats();
		if (Words < ProductWords)
		{
			return std::nullopt;
		}
		FProductInstance Product;
		// 0 means no override, so a black product needs a non-zero low byte, such as 0x000000FF.
		// 0xFF8000FF reads as R 255, G 128, B 0 and is converted from sRGB to linear.
		if (const uint32 Packed = Component.GetCustomDataWord(Instance, 2); Packed != 0)
		{
			Product.Color = FLinearColor::FromSRGBColor(FColor(static_cast<uint8>(Packed >> 24), static_cast<uint8>(Packed >> 16),
				static_cast<uint8>(Packed >> 8), static_cast<uint8>(Packed)));
		}
		const float Hatching = Component.GetCustomDataValue(Instance, 1);
		// Rounds to a whole pattern number, so 2.6 becomes 3 and 300 becomes 255. Non-finite input
		// is caught first and means no hatching.
		Product.Hatching = std::isfinite(Hatching) ? std::round(std::clamp(Hatching, 0.0f, 255.0f)) : 0.0f;
		const float Opacity = Component.GetCustomDataValue(Instance, 3);
		// A non-finite opacity falls back to opaque, so the instance stays visible.
		Product.Opacity = std::isfinite(Opacity) ? std::clamp(Opacity, 0.0f, 1.0f) : 1.0f;
		if (Words >= ProceduralProductWords)
		{
			std::array<FVector2D, 4> Corners;
			for (int32 Corner = 0; Corner < 4; ++Corner)
			{
				// Corner 2, for example, reads words 8 and 9; the last word read is 11.
				Corners[static_cast<size_t>(Corner)] = FVector2D(
					Component.GetCustomDataValue(Instance, 4 + 2 * Corner), Component.GetCustomDataValue(Instance, 5 + 2 * Corner));
			}
			Product.Corners = Corners;
		}
		return Product;
	}

	// The unit square's point (u, v) on the quad of corners 0 (0, 0), 1 (1, 0), 2 (1, 1), 3 (0, 1).
	FVector LayOnQuad(const FVector& Local, const std::array<FVector2D, 4>& Corners)
	{
		const double U = Local.X;
		const double V = Local.Y;
		// The four weights sum to 1. With corners (0,0), (4,0), (4,2), (0,2), the point (0.5, 0.5)
		// lands on (2, 1). Points outside the unit square are extrapolated, not clamped.
		const FVector2D Plan =
			Corners[0] * ((1.0 - U) * (1.0 - V)) + Corners[1] * (U * (1.0 - V)) + Corners[2] * (U * V) + Corners[3] * ((1.0 - U) * V);
		return FVector(Plan.X, Plan.Y, Local.Z);
	}

	// Transforms each position once, then emits triangles range by range, one range per section
	// with that section's material. A product, when given, overrides the look in each range; the
	// pointer is used only during the call.
	void GatherStaticMesh(const UStaticMeshComponent& Component, const FTransform& LocalToWorld, uint16 SelectionId, FTriangleSink& Sink,
		const FProductInstance* Product = nullptr)
	{
		const UStaticMesh* Mesh = Component.GetStaticMesh();
		if (!Mesh)
		{
			return;
		}
		const FStaticMeshData& Data = Mesh->GetMeshData();
		std::vector<FVector> World(Data.Positions.size());
		for (size_t Index = 0; Index < Data.Positions.size(); ++Index)
		{
			const FVector& Local = Data.Positions[Index];
			// The quad is applied in local space, so the instance's transform still moves, turns
			// and scales the result.
			World[Index] = LocalToWorld.TransformPosition(Product && Product->Corners ? LayOnQuad(Local, *Product->Corners) : Local);
		}
		// Surface is taken by value, so product overrides change a copy.
		auto AddRange = [&](int32 FirstTriangle, int32 NumTriangles, FSurface Surface) {
			if (Product != nullptr)
			{
				Surface.Color = Product->Color.value_or(Surface.Color);
				// Unlike colour, opacity has no "keep the material's" value: a product's 1 makes a
				// translucent material opaque.
				Surface.Opacity = Product->Opacity;
				Surface.Hatching = Product->Hatching;
			}
			// A section reaching past the mesh is cut short: first 8, count 5 in a mesh of 10
			// triangles yields 8 and 9.
			for (int32 Triangle = FirstTriangle; Triangle < FirstTriangle + NumTriangles && Triangle < Data.GetNumTriangles(); ++Triangle)
			{
				const uint32 A = Data.Indices[Triangle * 3];
				const uint32 B = Data.Indices[Triangle * 3 + 1];
				const uint32 C = Data.Indices[Triangle * 3 + 2];
				// A triangle with an index beyond the positions is skipped alone; the rest of the
				// range is still drawn.
				if (A < World.size() && B < World.size() && C < World.size())
				{
					// UVs are used only when there is exactly one per position, since both arrays
					// share the same indices.
					const bool bHasUVs = Data.UVs.size() == Data.Positions.size();
					const FVector2D UVs[3] = {
						bHasUVs ? Data.UVs[A] : FVector2D(), bHasUVs ? Data.UVs[B] : FVector2D(), bHasUVs ? Data.UVs[C] : FVector2D()};
					Sink.Add(World[A], World[B], World[C], Surface, SelectionId, bHasUVs ? UVs : nullptr);
				}
			}
		};
		if (Data.Sections.empty())
		{
			// A mesh without sections is drawn whole with material slot 0.
			AddRange(0, Data.GetNumTriangles(), ResolveSurface(Component.GetMaterial(0)));
			return;
		}
		for (const FStaticMeshSection& Section : Data.Sections)
		{
			AddRange(Section.FirstTriangle, Section.NumTriangles, ResolveSurface(Component.GetMaterial(Section.MaterialIndex)));
		}
	}

	void GatherInstances(const UInstancedStaticMeshComponent& Component, FTriangleSink& Sink)
	{
		for (int32 Instance = 0; Instance < Component.GetInstanceCount(); ++Instance)
		{
			FTransform InstanceToWorld;
			Component.GetInstanceTransform(Instance, InstanceToWorld, /*bWorldSpace=*/true);
			// Only the low 16 bits make the id: 0x00012345 becomes 0x2345. A component without
			// custom data gets 0.
			const uint16 SelectionId =
				Component.GetNumCustomDataFloats() > 0 ? static_cast<uint16>(Component.GetCustomDataWord(Instance, 0) & 0xFFFFu) : 0;
			const std::optional<FProductInstance> Product = ReadProductInstance(Component, Instance);
			GatherStaticMesh(Component, InstanceToWorld, SelectionId, Sink, Product ? &*Product : nullptr);
		}
	}

	constexpr int32 PointDiscSides = 12;

	// The camera's right and up directions in world space: the first two columns of the
	// world-to-view rotation (row vectors times the matrix).
	void GetCameraAxes(const FMatrix& ViewRotation, FVector& OutRight, FVector& OutUp)
	{
		OutRight = FVector(ViewRotation.M[0][0], ViewRotation.M[1][0], ViewRotation.M[2][0]);
		OutUp = FVector(ViewRotation.M[0][1], ViewRotation.M[1][1], ViewRotation.M[2][1]);
	}

	// Builds each point as a fan of PointDiscSides triangles in the camera plane. Only the
	// instance's location counts; its rotation and scale are ignored. The discs are fixed to the
	// given view rotation, so they must be gathered anew when the camera turns.
	void GatherPoints(const UInstancedStaticMeshComponent& Component, const FMatrix& ViewRotation, FTriangleSink& Sink)
	{
		FVector Right;
		FVector Up;
		GetCameraAxes(ViewRotation, Right, Up);
		for (int32 Instance = 0; Instance < Component.GetInstanceCount(); ++Instance)
		{
			FTransform Placement;
			Component.GetInstanceTransform(Instance, Placement, /*bWorldSpace=*/true);
			const uint32 Packed = Component.GetCustomDataWord(Instance, 0);
			const double Radius = Component.GetCustomDataValue(Instance, 1) * 0.5;
			// Skips zero, negative and NaN sizes as well as infinite ones.
			if (!(Radius > 0.0) || !std::isfinite(Radius))
			{
				continue;
			}
			FSurface Surface;
			// Bytes are only divided by 255, with no sRGB conversion, unlike a product's packed
			// colour.
			Surface.Color = FLinearColor((Packed >> 24) / 255.0f, (Packed >> 16 & 0xFF) / 255.0f, (Packed >> 8 & 0xFF) / 255.0f, 1.0f);
			Surface.Opacity = (Packed & 0xFF) / 255.0f;
			const FVector Centre = Placement.GetLocation();
			for (int32 Side = 0; Side < PointDiscSides; ++Side)
			{
				const double A = 2.0 * 3.14159265358979323846 * Side / PointDiscSides;
				// The last side ends at a full turn, which closes the fan.
				const double B = 2.0 * 3.14159265358979323846 * (Side + 1) / PointDiscSides;
				Sink.Add(Centre, Centre + (Right * std::cos(A) + Up * std::sin(A)) * Radius,
					Centre + (Right * std::cos(B) + Up * std::sin(B)) * Radius, Surface, 0);
			}
		}
	}

	void GatherDynamicMesh(const UDynamicMeshComponent& Component, FTriangleSink& Sink)
	{
		const FDynamicMesh3& Mesh = *Component.GetMesh();
		const FTransform& LocalToWorld = Component.GetComponentTransform();
		const FSurface Surface = ResolveSurface(Component.GetMaterial(0));
		// Triangle ids can have gaps after removals, so the loop runs to the highest id and skips
		// the unused ones.
		for (int32 Triangle = 0; Triangle < Mesh.MaxTriangleID(); ++Triangle)
		{
			if (!Mesh.IsTriangle(Triangle))
			{
				continue;
			}
			const FIndex3i& Corners = Mesh.GetTriangle(Triangle);
			uint16 SelectionId = 0;
			if (Mesh.HasVertexColors())
			{
				// The green channel carries the low byte and blue the high byte; the first corner
				// speaks for the whole triangle.
				const FVector3f First = Mesh.GetVertexColor(Corners.A);
				SelectionId = QuantizeIdByte(First.Y, 0) | QuantizeIdByte(First.Z, 8);
			}
			FVector2D UVs[3];
			bool bHasUVs = false;
			if (const FDynamicMeshAttributeSet* Attributes = Mesh.Attributes())
			{
				// UV elements have their own indices, apart from vertex ids, so one vertex can
				// have different UVs on either side of a seam.
				const FIndex3i Elements = Attributes->PrimaryUV()->GetTriangle(Triangle);
				const int32 Count = Attributes->PrimaryUV()->ElementCount();
				// A triangle with no UVs set has negative element ids. One bad corner drops the
				// UVs of all three, and the triangle is drawn untextured.
				bHasUVs =
					Elements.A >= 0 && Elements.B >= 0 && Elements.C >= 0 && Elements.A < Count && Elements.B < Count && Elements.C < Count;
				const int32 Ids[3] = {Elements.A, Elements.B, Elements.C};
				for (int32 Corner = 0; bHasUVs && Corner < 3; ++Corner)
				{
					const FVector2f& UV = Attributes->PrimaryUV()->GetElement(Ids[Corner]);
					UVs[Corner] = FVector2D(UV.X, UV.Y);
				}
			}
			Sink.Add(LocalToWorld.TransformPosition(Mesh.GetVertex(Corners.A)), LocalToWorld.TransformPosition(Mesh.GetVertex(Corners.B)),
				LocalToWorld.TransformPosition(Mesh.GetVertex(Corners.C)), Surface, SelectionId, bHasUVs ? UVs : nullptr);
		}
	}
	// The cut of the first collection instance of the world that carries it.
	FBasePassSection GatherSection(const UWorld& World, const FVector& Origin)
	{
		FBasePassSection Section;
		for (const UMaterialParameterCollectionInstance* Parameters : World.GetParameterCollectionInstances())
		{
			float Enabled = 0.0f;
			FLinearColor PlaneOrigin;
			FLinearColor PlaneNormal;
			// A collection that lacks one of the four parameters is passed over as a whole.
			if (Parameters == nullptr || !Parameters->GetScalarParameterValue(SectionPlaneParameters::Enabled, Enabled)
				|| !Parameters->GetVectorParameterValue(SectionPlaneParameters::PlaneOrigin, PlaneOrigin)
				|| !Parameters->GetVectorParameterValue(SectionPlaneParameters::PlaneNormal, PlaneNormal)
				|| !Parameters->GetScalarParameterValue(SectionPlaneParameters::IntersectionDistance, Section.IntersectionDistance))
			{
				continue;
			}
			Section.bEnabled = Enabled > 0.5f;
			// Shifted by the same origin as the vertices, so plane and positions can be compared
			// directly. The normal is a direction and is copied unshifted and without normalising.
			const FVector Relative = FVector(PlaneOrigin.R, PlaneOrigin.G, PlaneOrigin.B) - Origin;
			const float RelativeOrigin[3] = {
				static_cast<float>(Relative.X), static_cast<float>(Relative.Y), static_cast<float>(Relative.Z)};
			const float Normal[3] = {PlaneNormal.R, PlaneNormal.G, PlaneNormal.B};
			std::copy(std::begin(RelativeOrigin), std::end(RelativeOrigin), Section.Origin);
			std::copy(std::begin(Normal), std::end(Normal), Section.Normal);
			// The first complete collection decides, even when its switch is off; later ones are
			// not consulted.
			break;
		}
		return Section;
	}
} // namespace

// Visits components in actor order and lets the sink append to one shared result. A hidden actor
// drops all its components; a component of another kind adds nothing.
FSceneMeshDraws SceneMeshGather::Gather(const UWorld& World, const FVector& Origin, const FMatrix& ViewRotation)
{
	FSceneMeshDraws Draws;
	for (AActor* Actor : World.GetActors())
	{
		if (!IsValid(Actor) || Actor->IsHidden())
		{
			continue;
		}
		for (UActorComponent* Component : Actor->GetComponents())
		{
			const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
			if (!IsValid(Primitive) || !Primitive->IsRegistered() || !Primitive->IsVisible())
			{
				continue;
			}
			FTriangleSink Sink(Draws, Origin, Primitive->GetRenderCustomDepth(), Primitive->GetRenderOutline());
			// Must be tested before UStaticMeshComponent: an instanced component is one too and
			// would otherwise be drawn once, at its own transform.
			if (const auto* Instanced = Cast<UInstancedStaticMeshComponent>(Primitive))
			{
				// Custom values 0 and 1 mean colour and size only without a mesh; with one, they
				// are selection id and hatching. A meshless component with fewer than two values
				// yields nothing.
				if (!Instanced->GetStaticMesh() && Instanced->GetNumCustomDataFloats() >= 2)
				{
					GatherPoints(*Instanced, ViewRotation, Sink);
				}
				else
				{
					GatherInstances(*Instanced, Sink);
				}
			}
			else if (const auto* Static = Cast<UStaticMeshComponent>(Primitive))
			{
				GatherStaticMesh(*Static, Static->GetComponentTransform(), 0, Sink);
			}
			else if (const auto* Dynamic = Cast<UDynamicMeshComponent>(Primitive))
			{
				GatherDynamicMesh(*Dynamic, Sink);
			}
		}
	}
	Draws.Section = GatherSection(World, Origin);
	return Draws;
}
