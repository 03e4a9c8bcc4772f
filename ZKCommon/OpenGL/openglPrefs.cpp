#include "ZKCommon/OpenGL/openglPrefs.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"

namespace opengl_prefs_detail {

void writeFlag(baseIOStream& stream, bool flag)
{
    stream << static_cast<std::uint8_t>(flag ? 1 : 0);
}

// Any non-zero byte counts as set.
bool readFlag(baseIOStream& stream)
{
    std::uint8_t byte = 0;
    stream >> byte;
    return byte != 0;
}

} // namespace opengl_prefs_detail

openglPrefs::openglPrefs(bool final)
{
    if (final) {
        tessellationLength = 24.0f;
        antialiasPasses = 8;
    }
}

openglPrefs::RenderQuality openglPrefs::getRenderQuality() const
{
    if (!textures)
        return veryFast;
    return transparency ? highestQuality : fast;
}

void openglPrefs::setRenderQuality(RenderQuality quality)
{
    const bool anyDetail = quality != veryFast;
    const bool highest = quality == highestQuality;
    textures = surfaceApproximation = anyDetail;
    transparency = smoothFaces = renderOptionC = renderOptionD = highest;
    tessellationLength = highest ? 60.0f : 90.0f;
}

baseIOStream& openglPrefs::read(baseIOStream& stream)
{
    using opengl_prefs_detail::readFlag;
    textures = readFlag(stream);
    surfaceApproximation = readFlag(stream);
    transparency = readFlag(stream);
    shadows = readFlag(stream);
    renderOptionA = readFlag(stream);
    renderOptionB = readFlag(stream);
    stream >> tessellationLength;
    smoothFaces = readFlag(stream);
    renderOptionC = readFlag(stream);
    renderOptionD = readFlag(stream);
    stream >> antialiasPasses;
    multisample = readFlag(stream);
    anisotropicFiltering = readFlag(stream);
    return stream;
}

baseIOStream& openglPrefs::write(baseIOStream& stream)
{
    using opengl_prefs_detail::writeFlag;
    writeFlag(stream, textures);
    writeFlag(stream, surfaceApproximation);
    writeFlag(stream, transparency);
    writeFlag(stream, shadows);
    writeFlag(stream, renderOptionA);
    writeFlag(stream, renderOptionB);
    stream << tessellationLength;
    writeFlag(stream, smoothFaces);
    writeFlag(stream, renderOptionC);
    writeFlag(stream, renderOptionD);
    stream << antialiasPasses;
    writeFlag(stream, multisample);
    writeFlag(stream, anisotropicFiltering);
    return stream;
}

const openglPrefs& getRenderPrefs(unsigned id)
{
    PrefSet& prefs = PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
    if (prefs.contains(id))
        return prefs.getValue<openglPrefs>(id);
    static const openglPrefs previewDefaults(false);
    static const openglPrefs finalDefaults(true);
    return id == prefRenderFinal ? finalDefaults : previewDefaults;
}
