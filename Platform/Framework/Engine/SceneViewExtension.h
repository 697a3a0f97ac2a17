// ISceneViewExtension: code outside the renderer that takes part in every rendered frame: on the game
// thread when a view is set up, on the render thread after the base pass and after chosen
// post-processing passes. Extensions are made through FSceneViewExtensions::NewExtension, which
// registers them for as long as someone holds them; the renderer calls the active ones from the
// highest priority down. The render-graph types are the renderer's (Platform/Render).
#pragma once

#include "Platform/Core/CoreTypes.h"

#include <functional>
#include <memory>
#include <vector>

class FRDGBuilder;
class FSceneView;
class FSceneViewFamily;
class FViewport;
class UWorld;
struct FPostProcessMaterialInputs;
struct FRenderTargetBindingSlots;
struct FSceneTextureUniformParameters;
struct FScreenPassTexture;

enum class EPostProcessingPass : uint32
{
	MotionBlur,
	Tonemap,
	FXAA,
	VisualizeDepthOfField,
	MAX,
};

// Runs after its post-processing pass; its result is the scene colour from then on.
using FAfterPassCallbackDelegate = std::function<FScreenPassTexture(FRDGBuilder&, const FSceneView&, const FPostProcessMaterialInputs&)>;
using FAfterPassCallbackDelegateArray = std::vector<FAfterPassCallbackDelegate>;

// What a frame is drawn for.
struct FSceneViewExtensionContext
{
	UWorld* World = nullptr;
	FViewport* Viewport = nullptr;
};

class ISceneViewExtension
{
public:
	virtual ~ISceneViewExtension() = default;

	virtual void SetupViewFamily(FSceneViewFamily& InViewFamily) { (void)InViewFamily; }
	virtual void SetupView(FSceneViewFamily& InViewFamily, FSceneView& InView)
	{
		(void)InViewFamily;
		(void)InView;
	}
	virtual void PostRenderBasePassDeferred_RenderThread(FRDGBuilder& GraphBuilder, FSceneView& InView,
		const FRenderTargetBindingSlots& RenderTargets, const FSceneTextureUniformParameters* SceneTextures)
	{
		(void)GraphBuilder;
		(void)InView;
		(void)RenderTargets;
		(void)SceneTextures;
	}
	virtual void SubscribeToPostProcessingPass(EPostProcessingPass Pass, FAfterPassCallbackDelegateArray& InOutPassCallbacks, bool bIsPassEnabled)
	{
		(void)Pass;
		(void)InOutPassCallbacks;
		(void)bIsPassEnabled;
	}
	virtual int32 GetPriority() const { return 0; }
	virtual bool IsActiveThisFrame(const FSceneViewExtensionContext& Context) const
	{
		(void)Context;
		return true;
	}
};

// Passed to every extension's constructor so that only NewExtension makes them.
struct FAutoRegister
{
private:
	FAutoRegister() = default;
	friend class FSceneViewExtensions;
};

class FSceneViewExtensionBase : public ISceneViewExtension, public std::enable_shared_from_this<FSceneViewExtensionBase>
{
public:
	explicit FSceneViewExtensionBase(const FAutoRegister&) {}
};

class FSceneViewExtensions
{
public:
	template <typename TExtension, typename... TArguments>
	static std::shared_ptr<TExtension> NewExtension(TArguments&&... Arguments)
	{
		std::shared_ptr<TExtension> Extension = std::make_shared<TExtension>(FAutoRegister(), std::forward<TArguments>(Arguments)...);
		Register(Extension);
		return Extension;
	}

	// The extensions still held by someone and active for the context, highest priority first
	// (equal priorities in the order they were made). Safe on any thread.
	static std::vector<std::shared_ptr<ISceneViewExtension>> GatherActiveExtensions(const FSceneViewExtensionContext& Context);

private:
	static void Register(const std::shared_ptr<ISceneViewExtension>& Extension);
};
