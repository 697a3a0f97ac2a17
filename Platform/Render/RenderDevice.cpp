#include "Platform/Render/RenderDevice.h"

#include "Platform/Render/GLApi.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <algorithm>
#include <cstring>

// The GL driver keeps allocations for the life of the process (its shader caches, the JIT's
// memory, the display's state); only those are not reported as leaks.
extern "C" const char* __lsan_default_suppressions()
{
	return "leak:swrast_dri.so\n"
		   "leak:libgallium\n"
		   "leak:libEGL_mesa.so\n"
		   "leak:libglapi.so\n"
		   "leak:libLLVM\n"
		   "leak:libGLX_mesa.so\n";
}

namespace
{
	bool HasExtension(const char* Extensions, const char* Name)
	{
		if (!Extensions)
		{
			return false;
		}
		const size_t Length = std::strlen(Name);
		for (const char* At = std::strstr(Extensions, Name); At; At = std::strstr(At + 1, Name))
		{
			const bool bStarts = At == Extensions || At[-1] == ' ';
			const bool bEnds = At[Length] == ' ' || At[Length] == '\0';
			if (bStarts && bEnds)
			{
				return true;
			}
		}
		return false;
	}
} // namespace

std::unique_ptr<FRenderDevice> FRenderDevice::Create(std::string& OutError)
{
	const char* ClientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
	if (!HasExtension(ClientExtensions, "EGL_MESA_platform_surfaceless"))
	{
		OutError = "EGL has no surfaceless platform";
		return nullptr;
	}
	auto GetPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
	if (!GetPlatformDisplay)
	{
		OutError = "EGL cannot open a platform display";
		return nullptr;
	}
	EGLDisplay Display = GetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
	EGLint Major = 0;
	EGLint Minor = 0;
	if (Display == EGL_NO_DISPLAY || !eglInitialize(Display, &Major, &Minor))
	{
		OutError = "EGL cannot start on the surfaceless platform";
		return nullptr;
	}
	std::unique_ptr<FRenderDevice> Device(new FRenderDevice());
	Device->Display = Display;
	if (!HasExtension(eglQueryString(Display, EGL_EXTENSIONS), "EGL_KHR_surfaceless_context") || !eglBindAPI(EGL_OPENGL_API))
	{
		OutError = "EGL offers no surfaceless OpenGL context";
		return nullptr;
	}
	// No window: the surfaceless platform offers pbuffer configurations at most, and the context
	// draws into framebuffer objects only.
	const EGLint ConfigAttributes[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RENDERABLE_TYPE, EGL_OPENGL_BIT, EGL_NONE};
	EGLConfig Config = nullptr;
	EGLint ConfigCount = 0;
	if (!eglChooseConfig(Display, ConfigAttributes, &Config, 1, &ConfigCount) || ConfigCount < 1)
	{
		OutError = "EGL has no OpenGL configuration";
		return nullptr;
	}
	const EGLint ContextAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 4, EGL_CONTEXT_MINOR_VERSION, 5, EGL_CONTEXT_OPENGL_PROFILE_MASK,
		EGL_CONTEXT_OPENGL_CORE_PROFILE_BIT, EGL_NONE};
	Device->Context = eglCreateContext(Display, Config, EGL_NO_CONTEXT, ContextAttributes);
	if (Device->Context == EGL_NO_CONTEXT)
	{
		OutError = "no OpenGL 4.5 core context";
		return nullptr;
	}
	if (!Device->MakeCurrent())
	{
		OutError = "the OpenGL context cannot be made current";
		return nullptr;
	}
	Device->ReadLimits();
	// Texel row 0 is the top of the image, as the viewport counts, and depth runs 0..1 (reversed:
	// 1 near, 0 far).
	glClipControl(GL_UPPER_LEFT, GL_ZERO_TO_ONE);
	Device->ReleaseCurrent();
	return Device;
}

FRenderDevice::~FRenderDevice()
{
	// The display stays initialised: EGL keeps one per process anyway, and terminating it unloads
	// the driver, whose remaining allocations could then no longer be told apart from ours.
	if (Context)
	{
		eglDestroyContext(Display, Context);
	}
}

bool FRenderDevice::MakeCurrent() const
{
	return eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, Context) == EGL_TRUE;
}

void FRenderDevice::ReleaseCurrent() const
{
	eglMakeCurrent(Display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

int32 FRenderDevice::GetMaxTargetSamples() const
{
	return std::max(1, std::min({Limits.MaxSamples, Limits.MaxColorTextureSamples, Limits.MaxDepthTextureSamples}));
}

void FRenderDevice::ReadLimits()
{
	glGetIntegerv(GL_MAX_SAMPLES, &Limits.MaxSamples);
	glGetIntegerv(GL_MAX_COLOR_TEXTURE_SAMPLES, &Limits.MaxColorTextureSamples);
	glGetIntegerv(GL_MAX_DEPTH_TEXTURE_SAMPLES, &Limits.MaxDepthTextureSamples);
	for (GLuint Axis = 0; Axis < 3; ++Axis)
	{
		glGetIntegeri_v(GL_MAX_COMPUTE_WORK_GROUP_COUNT, Axis, &Limits.MaxComputeWorkGroupCount[Axis]);
	}
	if (const GLubyte* Name = glGetString(GL_RENDERER))
	{
		RendererName = reinterpret_cast<const char*>(Name);
	}
}
