/*
 * Builds a framebuffer object by name, without binding it, then makes it the draw framebuffer once
 * its attachments are set; destruction undoes both.
 */
#include "Platform/Render/RenderTargetBinding.h"

#include "Platform/Render/RenderTexture.h"

#include <vector>

FRenderTargetBinding::FRenderTargetBinding(std::initializer_list<const FRenderTexture*> ColorTargets, const FRenderTexture* DepthStencilTarget)
{
	glCreateFramebuffers(1, &Framebuffer);
	std::vector<GLenum> DrawBuffers;
	for (const FRenderTexture* Target : ColorTargets)
	{
		const GLenum Attachment = GL_COLOR_ATTACHMENT0 + static_cast<GLenum>(DrawBuffers.size());
		glNamedFramebufferTexture(Framebuffer, Attachment, Target ? Target->GetHandle() : 0, 0);
		// A null target still takes its slot, so shader output numbers hold: {A, null, B} fills
		// attachments 0 and 2 and sends output 1 to GL_NONE.
		DrawBuffers.push_back(Target ? Attachment : GL_NONE);
	}
	glNamedFramebufferDrawBuffers(Framebuffer, static_cast<GLsizei>(DrawBuffers.size()), DrawBuffers.data());
	if (DepthStencilTarget)
	{
		glNamedFramebufferTexture(Framebuffer, GL_DEPTH_STENCIL_ATTACHMENT, DepthStencilTarget->GetHandle(), 0);
	}
	glBindFramebuffer(GL_DRAW_FRAMEBUFFER, Framebuffer);
}

FRenderTargetBinding::~FRenderTargetBinding()
{
	// Drawing returns to framebuffer 0, not to whatever was bound before the constructor ran.
	glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
	glDeleteFramebuffers(1, &Framebuffer);
}

bool FRenderTargetBinding::IsComplete() const
{
	return glCheckNamedFramebufferStatus(Framebuffer, GL_DRAW_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}
