// Shared figures of the render tests: one render thread for the whole test process (its device and
// shader programs are made once), a top-down orthographic view in which world (x, y) falls on
// pixel (x + W/2, y + H/2), and flat boxes as dynamic meshes carrying a selection id.
#pragma once

#include "Platform/Core/Math/LinearColor.h"
#include "Platform/Core/Math/OrthoMatrix.h"
#include "Platform/Framework/Components/DynamicMeshComponent.h"
#include "Platform/Framework/Engine/MaterialInstanceDynamic.h"
#include "Platform/Framework/Engine/SceneViewProjectionData.h"
#include "Platform/Framework/Engine/StaticMesh.h"
#include "Platform/Framework/GameFramework/Actor.h"
#include "Platform/Framework/World/World.h"
#include "Platform/Object/ObjectGlobals.h"
#include "Platform/Render/RenderThread.h"

#include <cstdio>
#include <functional>
#include <memory>
#include <string>

namespace RenderTestScene
{
	// Null (the reason printed once) when no device can start.
	inline FRenderThread* GetRenderThread()
	{
		static std::unique_ptr<FRenderThread> RenderThread = [] {
			std::string Error;
			std::unique_ptr<FRenderDevice> Device = FRenderDevice::Create(Error);
			if (!Device)
			{
				std::fprintf(stderr, "render tests: %s\n", Error.c_str());
				return std::unique_ptr<FRenderThread>();
			}
			return std::make_unique<FRenderThread>(std::move(Device));
		}();
		return RenderThread.get();
	}

	inline void RunOnRenderThread(const std::function<void()>& Work)
	{
		FRenderThread* RenderThread = GetRenderThread();
		RenderThread->Enqueue(Work);
		RenderThread->Flush();
	}

	// Looks straight down from the eye height over the view rectangle (the whole texture when
	// empty); depth 1 at the eye, 0 the depth range below it.
	inline FSceneViewProjectionData MakeTopDownView(FIntPoint Size, FIntRect ViewRect = FIntRect(), double EyeHeight = 1000.0, double DepthRange = 2000.0)
	{
		if (ViewRect.IsEmpty())
		{
			ViewRect = FIntRect(0, 0, Size.X, Size.Y);
		}
		FSceneViewProjectionData View;
		View.ViewOrigin = FVector(0.0, 0.0, EyeHeight);
		// World x to the right, world y down the screen, the view looking along -z.
		View.ViewRotationMatrix = FMatrix(FPlane(1, 0, 0, 0), FPlane(0, -1, 0, 0), FPlane(0, 0, -1, 0), FPlane(0, 0, 0, 1));
		View.ProjectionMatrix = FReversedZOrthoMatrix(ViewRect.Width() * 0.5, ViewRect.Height() * 0.5, 1.0 / DepthRange, 0.0);
		View.ViewRect = ViewRect;
		View.ConstrainedViewRect = ViewRect;
		return View;
	}

	// An axis-aligned box from Min to Max as a static mesh, for instanced components.
	inline UStaticMesh* MakeBoxMesh(const FVector& Min, const FVector& Max)
	{
		FStaticMeshData Data;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			Data.Positions.push_back(FVector((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z));
		}
		const uint32 Faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
		for (const auto& Face : Faces)
		{
			Data.Indices.insert(Data.Indices.end(), {Face[0], Face[1], Face[2], Face[0], Face[2], Face[3]});
		}
		UStaticMesh* Mesh = NewObject<UStaticMesh>();
		Mesh->SetMeshData(std::move(Data));
		return Mesh;
	}

	// An axis-aligned box from Min to Max; every corner's vertex colour carries the id.
	inline AActor* AddBox(UWorld& World, const FVector& Min, const FVector& Max, const FLinearColor& Color, uint16 SelectionId)
	{
		AActor* Actor = World.SpawnActor<AActor>();
		UDynamicMeshComponent* Component = NewObject<UDynamicMeshComponent>(Actor);
		Actor->SetRootComponent(Component);
		Component->RegisterComponent();
		FDynamicMesh3 Mesh;
		for (int32 Corner = 0; Corner < 8; ++Corner)
		{
			Mesh.AppendVertex(FVector((Corner & 1) ? Max.X : Min.X, (Corner & 2) ? Max.Y : Min.Y, (Corner & 4) ? Max.Z : Min.Z));
		}
		const int32 Faces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
		for (const auto& Face : Faces)
		{
			Mesh.AppendTriangle(FIndex3i{Face[0], Face[1], Face[2]});
			Mesh.AppendTriangle(FIndex3i{Face[0], Face[2], Face[3]});
		}
		Mesh.EnableVertexColors(FVector3f(0.0f, (SelectionId & 0xFF) / 255.0f, (SelectionId >> 8) / 255.0f));
		Component->SetMesh(Mesh);
		UMaterialInstanceDynamic* Material = UMaterialInstanceDynamic::Create(nullptr, Actor);
		Material->SetVectorParameterValue(FName("Color"), Color);
		Component->SetMaterial(0, Material);
		return Actor;
	}
} // namespace RenderTestScene

// For GoogleTest bodies (the including test brings gtest).
#define BF_REQUIRE_RENDER_THREAD()                                  \
	do                                                              \
	{                                                               \
		if (!RenderTestScene::GetRenderThread())                    \
		{                                                           \
			GTEST_SKIP() << "no OpenGL 4.5 device";                 \
		}                                                           \
	} while (false)
