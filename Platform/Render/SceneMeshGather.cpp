#include "Platform/Render/SceneMeshGather.h"

#include "Platform/Framework/Components/DynamicMeshComponent.h"
#include "Platform/Framework/Components/InstancedStaticMeshComponent.h"
#include "Platform/Framework/Components/StaticMeshComponent.h"
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/Casts.h"

#include <cmath>

namespace
{
	const FLinearColor DefaultSurfaceColor(0.5f, 0.5f, 0.5f, 1.0f);

	struct FSurface
	{
		FLinearColor Color = DefaultSurfaceColor;
		float Opacity = 1.0f;
	};

	bool IsColorParameter(const FName& Name)
	{
		const std::string Text = Name.ToString();
		return Text.find("Color") != std::string::npos || Text.find("Colour") != std::string::npos;
	}

	// A dynamic material's colour parameter (its first one named as a colour, else its first
	// one) and its "Opacity"; inherited from the parent instance when it has none.
	FSurface ResolveSurface(const UMaterialInterface* Material)
	{
		FSurface Surface;
		bool bHasColor = false;
		bool bHasOpacity = false;
		for (int32 Depth = 0; Material && Depth < 16 && !(bHasColor && bHasOpacity); ++Depth)
		{
			const UMaterialInstanceDynamic* Instance = Cast<UMaterialInstanceDynamic>(Material);
			if (!Instance)
			{
				break;
			}
			if (!bHasColor)
			{
				const FLinearColor* First = nullptr;
				for (auto It = Instance->VectorParameterValues.begin(); It != Instance->VectorParameterValues.end(); ++It)
				{
					if (!First || (IsColorParameter(It.Key()) && !bHasColor))
					{
						First = &It.Value();
						bHasColor = IsColorParameter(It.Key());
					}
				}
				if (First)
				{
					Surface.Color = *First;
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

	class FTriangleSink
	{
	public:
		FTriangleSink(FSceneMeshDraws& InDraws, const FVector& InOrigin, bool bInCustomDepth) : Draws(InDraws), Origin(InOrigin), bCustomDepth(bInCustomDepth) {}

		void Add(const FVector& A, const FVector& B, const FVector& C, const FSurface& Surface, uint16 SelectionId)
		{
			FVector Normal = FVector::CrossProduct(C - A, B - A);
			const double Length = Normal.Size();
			if (!(Length > 0.0) || !std::isfinite(Length))
			{
				return;
			}
			Normal /= Length;
			std::vector<FBasePassVertex>& Target = Surface.Opacity < 1.0f ? Draws.Translucent : Draws.Opaque;
			for (const FVector* Corner : {&A, &B, &C})
			{
				FBasePassVertex Vertex;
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
				Vertex.Color[3] = Surface.Opacity;
				Vertex.Selection[0] = static_cast<float>(SelectionId & 0xFF) / 255.0f;
				Vertex.Selection[1] = static_cast<float>(SelectionId >> 8) / 255.0f;
				Target.push_back(Vertex);
				if (bCustomDepth)
				{
					Draws.CustomDepth.push_back(Vertex);
				}
			}
		}

	private:
		FSceneMeshDraws& Draws;
		FVector Origin;
		bool bCustomDepth = false;
	};

	uint16 QuantizeIdByte(float Value, int32 Shift)
	{
		const float Clamped = std::clamp(Value, 0.0f, 1.0f);
		return static_cast<uint16>(static_cast<uint32>(Clamped * 255.0f + 0.5f) << Shift);
	}

	void GatherStaticMesh(const UStaticMeshComponent& Component, const FTransform& LocalToWorld, uint16 SelectionId, FTriangleSink& Sink)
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
			World[Index] = LocalToWorld.TransformPosition(Data.Positions[Index]);
		}
		auto AddRange = [&](int32 FirstTriangle, int32 NumTriangles, const FSurface& Surface) {
			for (int32 Triangle = FirstTriangle; Triangle < FirstTriangle + NumTriangles && Triangle < Data.GetNumTriangles(); ++Triangle)
			{
				const uint32 A = Data.Indices[Triangle * 3];
				const uint32 B = Data.Indices[Triangle * 3 + 1];
				const uint32 C = Data.Indices[Triangle * 3 + 2];
				if (A < World.size() && B < World.size() && C < World.size())
				{
					Sink.Add(World[A], World[B], World[C], Surface, SelectionId);
				}
			}
		};
		if (Data.Sections.empty())
		{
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
			const uint16 SelectionId =
				Component.GetNumCustomDataFloats() > 0 ? static_cast<uint16>(Component.GetCustomDataWord(Instance, 0) & 0xFFFFu) : 0;
			GatherStaticMesh(Component, InstanceToWorld, SelectionId, Sink);
		}
	}

	void GatherDynamicMesh(const UDynamicMeshComponent& Component, FTriangleSink& Sink)
	{
		const FDynamicMesh3& Mesh = *Component.GetMesh();
		const FTransform& LocalToWorld = Component.GetComponentTransform();
		const FSurface Surface = ResolveSurface(Component.GetMaterial(0));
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
				const FVector3f First = Mesh.GetVertexColor(Corners.A);
				SelectionId = QuantizeIdByte(First.Y, 0) | QuantizeIdByte(First.Z, 8);
			}
			Sink.Add(LocalToWorld.TransformPosition(Mesh.GetVertex(Corners.A)), LocalToWorld.TransformPosition(Mesh.GetVertex(Corners.B)),
				LocalToWorld.TransformPosition(Mesh.GetVertex(Corners.C)), Surface, SelectionId);
		}
	}
} // namespace

FSceneMeshDraws SceneMeshGather::Gather(const UWorld& World, const FVector& Origin)
{
	FSceneMeshDraws Draws;
	for (AActor* Actor : World.GetActors())
	{
		if (!IsValid(Actor))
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
			FTriangleSink Sink(Draws, Origin, Primitive->GetRenderCustomDepth());
			if (const auto* Instanced = Cast<UInstancedStaticMeshComponent>(Primitive))
			{
				GatherInstances(*Instanced, Sink);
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
	return Draws;
}
