// FRenderDevice: one OpenGL 4.5 core context on EGL's surfaceless platform (no window, no display
// server; Mesa's llvmpipe renders it in software where there is no GPU). The context is current on
// one thread at a time: the render thread's.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Render/ShaderProgramCache.h"

#include <memory>
#include <string>

struct FRenderDeviceLimits
{
	int32 MaxSamples = 1;
	int32 MaxColorTextureSamples = 1;
	int32 MaxDepthTextureSamples = 1;
	int32 MaxComputeWorkGroupCount[3] = {1, 1, 1};
};

class FRenderDevice
{
public:
	// Null with the reason when EGL, the surfaceless platform or a 4.5 core context is missing.
	static std::unique_ptr<FRenderDevice> Create(std::string& OutError);
	~FRenderDevice();

	FRenderDevice(const FRenderDevice&) = delete;
	FRenderDevice& operator=(const FRenderDevice&) = delete;

	bool MakeCurrent() const;
	void ReleaseCurrent() const;

	// Valid once the context has been current on some thread.
	const FRenderDeviceLimits& GetLimits() const { return Limits; }
	const std::string& GetRendererName() const { return RendererName; }

	// The largest supported multisample count of colour and depth targets together.
	int32 GetMaxTargetSamples() const;

	// Render thread only.
	FShaderProgramCache& GetProgramCache() const { return ProgramCache; }

private:
	FRenderDevice() = default;
	void ReadLimits();

	void* Display = nullptr;
	void* Context = nullptr;
	FRenderDeviceLimits Limits;
	std::string RendererName;
	mutable FShaderProgramCache ProgramCache;
};
