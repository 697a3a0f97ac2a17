// FRDGBuilder: one frame's render graph. Passes are recorded in order (compute, raster, copy and
// read-back passes) together with the transient textures and buffers they use, and run in that
// order by Execute; no pass is culled. Resources are made when they are created and freed with the
// builder. Names, kinds and group counts go into the current FRDGPassLog, if one records.
// Render thread only.
#pragma once

#include "Platform/Core/CoreTypes.h"
#include "Platform/Core/Math/IntPoint.h"
#include "Platform/Core/Math/IntRect.h"
#include "Platform/Render/GLApi.h"
#include "Platform/Render/RenderTexture.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class FRenderDevice;

struct FComputeGroupCount
{
	int32 X = 1;
	int32 Y = 1;
	int32 Z = 1;

	bool operator==(const FComputeGroupCount&) const = default;
};

class FRDGTexture
{
public:
	FRDGTexture(std::string InName, std::shared_ptr<FRenderTexture> InTexture) : Name(std::move(InName)), Texture(std::move(InTexture)) {}

	const std::string& GetName() const { return Name; }
	const FRenderTextureDesc& GetDesc() const { return Texture->GetDesc(); }
	FIntPoint GetSize() const { return FIntPoint(GetDesc().Width, GetDesc().Height); }
	const FRenderTexture& GetTexture() const { return *Texture; }
	const std::shared_ptr<FRenderTexture>& GetSharedTexture() const { return Texture; }
	GLuint GetHandle() const { return Texture->GetHandle(); }

private:
	std::string Name;
	std::shared_ptr<FRenderTexture> Texture;
};
using FRDGTextureRef = FRDGTexture*;

class FRDGBuffer
{
public:
	FRDGBuffer(std::string InName, uint32 InBytesPerElement, uint32 InNumElements, const void* InitialData);
	~FRDGBuffer();

	FRDGBuffer(const FRDGBuffer&) = delete;
	FRDGBuffer& operator=(const FRDGBuffer&) = delete;

	const std::string& GetName() const { return Name; }
	uint32 GetBytesPerElement() const { return BytesPerElement; }
	uint32 GetNumElements() const { return NumElements; }
	GLuint GetHandle() const { return Handle; }
	// Synchronous read of the whole buffer (tests and read-backs).
	std::vector<uint8> Read() const;

private:
	std::string Name;
	uint32 BytesPerElement = 0;
	uint32 NumElements = 0;
	GLuint Handle = 0;
};
using FRDGBufferRef = FRDGBuffer*;

enum class ERDGPassKind : uint8
{
	Compute,
	Raster,
	Copy,
	Readback,
};

struct FRDGPassLogEntry
{
	ERDGPassKind Kind = ERDGPassKind::Compute;
	std::string Name;
	// The event scopes open when the pass was added, outermost first, joined by "/".
	std::string Scope;
	FComputeGroupCount Groups;
	// The shader type a compute pass runs and its permutation; empty and -1 for other passes.
	std::string Shader;
	int32 Permutation = -1;
};

struct FRDGShaderInfo
{
	std::string Shader;
	int32 Permutation = -1;
};

struct FRDGResourceLogEntry
{
	std::string Name;
	bool bTexture = true;
	FRenderTextureDesc TextureDesc;
	uint32 BytesPerElement = 0;
	uint32 NumElements = 0;
};

// What the graphs built while it records did: their passes and resources in the order they were
// added. One records at a time.
class FRDGPassLog
{
public:
	FRDGPassLog();
	~FRDGPassLog();

	FRDGPassLog(const FRDGPassLog&) = delete;
	FRDGPassLog& operator=(const FRDGPassLog&) = delete;

	std::vector<FRDGPassLogEntry> Passes;
	std::vector<FRDGResourceLogEntry> Resources;

	static FRDGPassLog* GetRecording();

	const FRDGPassLogEntry* FindPass(std::string_view Name) const;
	const FRDGResourceLogEntry* FindResource(std::string_view Name) const;
	int32 CountPassesStartingWith(std::string_view Prefix) const;
};

class FRDGBuilder
{
public:
	explicit FRDGBuilder(const FRenderDevice& InDevice);
	~FRDGBuilder();

	FRDGBuilder(const FRDGBuilder&) = delete;
	FRDGBuilder& operator=(const FRDGBuilder&) = delete;

	const FRenderDevice& GetDevice() const { return Device; }

	FRDGTextureRef CreateTexture(const FRenderTextureDesc& Desc, const char* Name);
	// A texture that outlives the graph (scene textures, the frame's output).
	FRDGTextureRef RegisterExternalTexture(std::shared_ptr<FRenderTexture> Texture, const char* Name);
	// Zero-filled when there is no initial data; at least one element.
	FRDGBufferRef CreateBuffer(uint32 BytesPerElement, uint32 NumElements, const char* Name, const void* InitialData = nullptr);

	void AddComputePass(std::string Name, FComputeGroupCount Groups, std::function<void()> Dispatch, FRDGShaderInfo Shader = {});
	void AddRasterPass(std::string Name, std::function<void()> Draw);
	// Copies the whole source into the destination (same size and format).
	void AddCopyTexturePass(FRDGTextureRef Source, FRDGTextureRef Destination);
	// A read-back: it runs even though nothing in the graph reads what it produces.
	void AddReadbackPass(std::string Name, std::function<void()> Read);

	void BeginEventScope(std::string Name);
	void EndEventScope();

	// Runs the passes in the order they were added; a builder executes once.
	void Execute();

private:
	struct FPass
	{
		std::function<void()> Run;
	};

	void AddPass(ERDGPassKind Kind, std::string Name, FComputeGroupCount Groups, std::function<void()> Run, FRDGShaderInfo Shader = {});
	std::string CurrentScope() const;

	const FRenderDevice& Device;
	std::vector<std::unique_ptr<FRDGTexture>> Textures;
	std::vector<std::unique_ptr<FRDGBuffer>> Buffers;
	std::vector<FPass> Passes;
	std::vector<std::string> Scopes;
	bool bExecuted = false;
};

// Opens an event scope for the rest of the block.
class FRDGEventScope
{
public:
	FRDGEventScope(FRDGBuilder& InBuilder, std::string Name) : Builder(InBuilder) { Builder.BeginEventScope(std::move(Name)); }
	~FRDGEventScope() { Builder.EndEventScope(); }

	FRDGEventScope(const FRDGEventScope&) = delete;
	FRDGEventScope& operator=(const FRDGEventScope&) = delete;

private:
	FRDGBuilder& Builder;
};
