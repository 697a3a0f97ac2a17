/*
 * Records passes as closures and runs them later, while textures and buffers are created at once,
 * so the GL context must be current during both recording and Execute. The public Add functions
 * all end in AddPass, which logs the pass and queues its closure. Logging happens at recording
 * time, so a log also lists passes of a graph that never executes. Copy closures hold raw pointers
 * to textures the builder owns.
 */
#include "Platform/Render/RenderGraph.h"

#include <algorithm>
#include <atomic>

namespace
{
	// The atomic covers the pointer only, not the entries of the log behind it.
	std::atomic<FRDGPassLog*> RecordingLog{nullptr};
}

// Zero elements become one, as GL refuses storage of size zero. Initial data, when given, must
// therefore cover at least one element.
FRDGBuffer::FRDGBuffer(std::string InName, uint32 InBytesPerElement, uint32 InNumElements, const void* InitialData)
	: Name(std::move(InName))
	, BytesPerElement(InBytesPerElement)
	, NumElements(std::max<uint32>(InNumElements, 1))
{
	const GLsizeiptr Size = static_cast<GLsizeiptr>(BytesPerElement) * NumElements;
	glCreateBuffers(1, &Handle);
	if (InitialData)
	{
		glNamedBufferStorage(Handle, Size, InitialData, GL_DYNAMIC_STORAGE_BIT);
		return;
	}
	// Storage made without data has undefined contents, so zeros are uploaded explicitly.
	std::vector<uint8> Zeros(static_cast<size_t>(Size), 0);
	glNamedBufferStorage(Handle, Size, Zeros.data(), GL_DYNAMIC_STORAGE_BIT);
}

FRDGBuffer::~FRDGBuffer()
{
	glDeleteBuffers(1, &Handle);
}

std::vector<uint8> FRDGBuffer::Read() const
{
	std::vector<uint8> Bytes(static_cast<size_t>(BytesPerElement) * NumElements);
	// Makes earlier shader writes to the buffer visible to the read below, which waits for the
	// GPU.
	glMemoryBarrier(GL_BUFFER_UPDATE_BARRIER_BIT);
	glGetNamedBufferSubData(Handle, 0, static_cast<GLsizeiptr>(Bytes.size()), Bytes.data());
	return Bytes;
}

// The newest log takes over from one already recording.
FRDGPassLog::FRDGPassLog()
{
	RecordingLog.store(this);
}

FRDGPassLog::~FRDGPassLog()
{
	FRDGPassLog* Expected = this;
	// Clears the pointer only if it is still this log. With A made before B, destroying A leaves B
	// recording; destroying B first does not bring A back.
	RecordingLog.compare_exchange_strong(Expected, nullptr);
}

FRDGPassLog* FRDGPassLog::GetRecording()
{
	return RecordingLog.load();
}

// Gives the first match. The pointer goes into the vector, so adding another pass can invalidate
// it.
const FRDGPassLogEntry* FRDGPassLog::FindPass(std::string_view Name) const
{
	auto Found = std::find_if(Passes.begin(), Passes.end(), [Name](const FRDGPassLogEntry& Entry) { return Entry.Name == Name; });
	return Found == Passes.end() ? nullptr : &*Found;
}

const FRDGResourceLogEntry* FRDGPassLog::FindResource(std::string_view Name) const
{
	auto Found = std::find_if(Resources.begin(), Resources.end(), [Name](const FRDGResourceLogEntry& Entry) { return Entry.Name == Name; });
	return Found == Resources.end() ? nullptr : &*Found;
}

int32 FRDGPassLog::CountPassesStartingWith(std::string_view Prefix) const
{
	return static_cast<int32>(
		std::count_if(Passes.begin(), Passes.end(), [Prefix](const FRDGPassLogEntry& Entry) { return Entry.Name.starts_with(Prefix); }));
}

FRDGBuilder::FRDGBuilder(const FRenderDevice& InDevice)
	: Device(InDevice)
{
}

FRDGBuilder::~FRDGBuilder() = default;

FRDGTextureRef FRDGBuilder::CreateTexture(const FRenderTextureDesc& Desc, const char* Name)
{
	if (FRDGPassLog* Log = FRDGPassLog::GetRecording())
	{
		Log->Resources.push_back(FRDGResourceLogEntry{.Name = Name, .bTexture = true, .TextureDesc = Desc});
	}
	// Each texture has its own allocation, so the returned pointer stays valid while the vector
	// grows, until the builder goes.
	Textures.push_back(std::make_unique<FRDGTexture>(Name, std::make_shared<FRenderTexture>(Desc)));
	return Textures.back().get();
}

// Shares ownership, so the texture can outlive the builder. Unlike created textures, it is not
// logged.
FRDGTextureRef FRDGBuilder::RegisterExternalTexture(std::shared_ptr<FRenderTexture> Texture, const char* Name)
{
	Textures.push_back(std::make_unique<FRDGTexture>(Name, std::move(Texture)));
	return Textures.back().get();
}

FRDGBufferRef FRDGBuilder::CreateBuffer(uint32 BytesPerElement, uint32 NumElements, const char* Name, const void* InitialData)
{
	if (FRDGPassLog* Log = FRDGPassLog::GetRecording())
	{
		// Logs the count asked for: a request for 0 elements shows 0 although the buffer holds
		// one.
		Log->Resources.push_back(
			FRDGResourceLogEntry{.Name = Name, .bTexture = false, .TextureDesc = {}, .BytesPerElement = BytesPerElement, .NumElements = NumElements});
	}
	Buffers.push_back(std::make_unique<FRDGBuffer>(Name, BytesPerElement, NumElements, InitialData));
	return Buffers.back().get();
}

void FRDGBuilder::AddComputePass(std::string Name, FComputeGroupCount Groups, std::function<void()> Dispatch, FRDGShaderInfo Shader)
{
	AddPass(ERDGPassKind::Compute, std::move(Name), Groups, std::move(Dispatch), std::move(Shader));
}

void FRDGBuilder::AddRasterPass(std::string Name, std::function<void()> Draw)
{
	AddPass(ERDGPassKind::Raster, std::move(Name), {}, std::move(Draw));
}

void FRDGBuilder::AddCopyTexturePass(FRDGTextureRef Source, FRDGTextureRef Destination)
{
	// Read when the pass is added; the copy itself runs in Execute and covers mip level 0 only.
	const FIntPoint Size = Source->GetSize();
	AddPass(ERDGPassKind::Copy, "CopyTexture(" + Source->GetName() + " -> " + Destination->GetName() + ")", {}, [Source, Destination, Size] {
		glMemoryBarrier(GL_TEXTURE_UPDATE_BARRIER_BIT | GL_SHADER_IMAGE_ACCESS_BARRIER_BIT | GL_FRAMEBUFFER_BARRIER_BIT);
		glCopyImageSubData(Source->GetHandle(), GL_TEXTURE_2D, 0, 0, 0, 0, Destination->GetHandle(), GL_TEXTURE_2D, 0, 0, 0, 0, Size.X, Size.Y, 1);
	});
}

void FRDGBuilder::AddReadbackPass(std::string Name, std::function<void()> Read)
{
	AddPass(ERDGPassKind::Readback, std::move(Name), {}, std::move(Read));
}

void FRDGBuilder::BeginEventScope(std::string Name)
{
	Scopes.push_back(std::move(Name));
}

void FRDGBuilder::EndEventScope()
{
	// An end without an open scope is ignored.
	if (!Scopes.empty())
	{
		Scopes.pop_back();
	}
}

void FRDGBuilder::Execute()
{
	if (bExecuted)
	{
		return;
	}
	// Set before the loop, so a pass that calls Execute again returns at once. Passes must not add
	// passes, since that could move the vector being walked.
	bExecuted = true;
	for (FPass& Pass : Passes)
	{
		// Every pass sees what the passes before it wrote, whichever way they wrote it.
		glMemoryBarrier(GL_ALL_BARRIER_BITS);
		Pass.Run();
	}
	// Lets code after the graph see what the last pass wrote.
	glMemoryBarrier(GL_ALL_BARRIER_BITS);
}

void FRDGBuilder::AddPass(ERDGPassKind Kind, std::string Name, FComputeGroupCount Groups, std::function<void()> Run, FRDGShaderInfo Shader)
{
	if (FRDGPassLog* Log = FRDGPassLog::GetRecording())
	{
		// The scope is stored as it stands now; by Execute the scopes may have closed.
		Log->Passes.push_back(FRDGPassLogEntry{
			.Kind = Kind, .Name = Name, .Scope = CurrentScope(), .Groups = Groups, .Shader = std::move(Shader.Shader), .Permutation = Shader.Permutation});
	}
	Passes.push_back(FPass{std::move(Run)});
}

std::string FRDGBuilder::CurrentScope() const
{
	std::string Scope;
	for (const std::string& Name : Scopes)
	{
		// Only later names get a slash: open scopes Frame and Base give Frame/Base, and none gives
		// an empty string.
		Scope += Scope.empty() ? Name : "/" + Name;
	}
	return Scope;
}
