/*
 * Composes the text of a PowerShell script from four paths, passing each through the quoting
 * helper before it joins the fixed lines. Running the script is left to the caller.
 */
#include "core/services/update_zip_script.h"

namespace tarvo {

QString powerShellLiteral(const QString& path) {
    QString doubled = path;
    // Quotes inside are doubled before the outer pair is added: C:\it's becomes 'C:\it''s'.
    doubled.replace(u'\'', u"''"_s);
    return u'\'' + doubled + u'\'';
}

QString zipUpdateScript(const ZipUpdatePaths& paths) {
    // Order matters: the old unpack folder goes before extraction, so the searches see only this
    // archive's files. Copying from the found program's own folder handles archives that wrap
    // everything in a top folder.
    const QStringList lines = {
        u"$ErrorActionPreference = 'SilentlyContinue'"_s,
        u"Start-Sleep -Seconds 2"_s,
        u"$zip = "_s + powerShellLiteral(paths.archive),
        u"$dest = "_s + powerShellLiteral(paths.unpackFolder),
        u"$installDir = "_s + powerShellLiteral(paths.installFolder),
        u"$exe = "_s + powerShellLiteral(paths.runningExecutable),
        u"if (Test-Path -LiteralPath $dest) { Remove-Item -LiteralPath $dest -Recurse -Force }"_s,
        u"Expand-Archive -LiteralPath $zip -DestinationPath $dest -Force"_s,
        u"$setup = Get-ChildItem -LiteralPath $dest -Recurse -File -Filter '*Setup*.exe' | Select-Object -First 1"_s,
        u"if ($setup) { Start-Process -FilePath $setup.FullName; exit }"_s,
        u"$source = $dest"_s,
        u"$found = Get-ChildItem -LiteralPath $dest -Recurse -File -Filter '*.exe' | Select-Object -First 1"_s,
        u"if ($found) { $source = $found.DirectoryName }"_s,
        u"Get-ChildItem -LiteralPath $source | Copy-Item -Destination $installDir -Recurse -Force"_s,
        u"if (Test-Path -LiteralPath $exe) { Start-Process -FilePath $exe } "
        u"elseif ($found) { Start-Process -FilePath $found.FullName }"_s,
    };
    return lines.join(u"\r\n"_s) + u"\r\n"_s;
}

}  // namespace tarvo
