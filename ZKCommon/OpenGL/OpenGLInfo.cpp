#include "ZKCommon/OpenGL/OpenGLInfo.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/OpenGL/openglPrefs.h"

#include <algorithm>
#include <array>

namespace opengl_info_detail {

int rankWithFullAccumulation(int depthBits, int samples)
{
    const int depthOffset = depthBits == 32 ? 0 : 4;
    switch (samples) {
    case 8:
        return 1 + depthOffset;
    case 4:
        return 2 + depthOffset;
    case 2:
        return 3 + depthOffset;
    default:
        return samples > 2 ? 4 + depthOffset : OpenGLInfo::unusableRank;
    }
}

} // namespace opengl_info_detail

unsigned& OpenGLInfo::errorId()
{
    static unsigned id = noErrorText;
    return id;
}

unsigned OpenGLInfo::get_error_id()
{
    return errorId();
}

std::string OpenGLInfo::get_error_string()
{
    return StringUtils::loadString(errorId());
}

OpenGLInfo& OpenGLInfo::instance()
{
    static OpenGLInfo info;
    static bool probeAttempted = false;
    if (!probeAttempted) {
        probeAttempted = true;
        try {
            info.probe();
        } catch (const std::exception&) {
            errorId() = probeErrorText;
        }
    }
    return info;
}

const PixelFormatChoice& OpenGLInfo::get_choice(pfd_type type) const
{
    switch (type) {
    case multisampleFormat:
        return multisampleChoice;
    case singleBufferedFormat:
        return singleBufferedChoice;
    default:
        return doubleBufferedChoice;
    }
}

std::string OpenGLInfo::get_acceleration(pfd_type type) const
{
    std::vector<std::string> names;
    StringUtils::loadStringList(accelerationNames, 3, names);
    const auto index = static_cast<std::size_t>(get_choice(type).acceleration);
    return index < names.size() ? names[index] : std::string();
}

bool OpenGLInfo::will_use_multisample() const
{
    return getRenderPrefs(prefRenderPreview).multisample && multisampleChoice.format != 0;
}

int OpenGLInfo::rank_candidate(int accumulationBits, int depthBits, int samples)
{
    if (depthBits < 24)
        return unusableRank;
    if (accumulationBits == 32)
        return opengl_info_detail::rankWithFullAccumulation(depthBits, samples);
    if (samples < 2)
        return unusableRank;
    if (accumulationBits > 32)
        return 9;
    return accumulationBits == 0 ? 10 : unusableRank;
}

int OpenGLInfo::choose_best_candidate(const std::vector<Candidate>& candidates)
{
    int bestFormat = 0;
    int bestRank = unusableRank;
    for (const Candidate& candidate : candidates) {
        const int rank = rank_candidate(candidate.accumulationBits, candidate.depthBits, candidate.samples);
        if (rank < bestRank) {
            bestRank = rank;
            bestFormat = candidate.format;
        }
    }
    return bestFormat;
}

int OpenGLInfo::acceleration_of_renderer(const std::string& renderer)
{
    static const std::array<const char*, 4> softwareRenderers{"llvmpipe", "softpipe", "swrast",
                                                              "Software Rasterizer"};
    const bool software = std::any_of(softwareRenderers.begin(), softwareRenderers.end(), [&](const char* name) {
        return renderer.find(name) != std::string::npos;
    });
    return software ? PixelFormatChoice::noAcceleration : PixelFormatChoice::fullAcceleration;
}
