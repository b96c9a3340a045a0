/*
 * Dispatches longroom-cli plan to one of four planners by its first argument and passes the rest
 * of the arguments on. An unknown or missing planner name prints the usage and exits with 2.
 */
#include "cli/PlanCommand.h"

#include "cli/PlanFinances.h"
#include "cli/PlanPitches.h"
#include "cli/PlanStadium.h"
#include "storage/DbError.h"

#include <cstdio>

namespace PlanCommand {

namespace {

const char* const Usage =
    "usage:\n"
    "  longroom-cli plan stadium [--members N] [--confidence WORD|INDEX|none]\n"
    "                            [--shares S/U/C/M] [--ground S/U/C/M] [--dont-demolish]\n"
    "                            [--db PATH] [--json]\n"
    "  longroom-cli plan finances [--balance B] [--advisors N] [--members M] [--officers K]\n"
    "                             [--db PATH] [--json]\n"
    "  longroom-cli plan pitch --db PATH --from PITCH --to PITCH [--json]\n"
    "  longroom-cli plan countries --db PATH [--json]\n";

} // namespace

int run(const QStringList& arguments) {
    // value(0) gives an empty text when nothing follows plan, and that matches no planner.
    const QString planner = arguments.value(0);
    // A DbError escaping any planner becomes one error line and exit code 1.
    try {
        if (planner == QLatin1String("stadium"))
            return PlanStadium::run(arguments.mid(1));
        if (planner == QLatin1String("finances"))
            return PlanFinances::run(arguments.mid(1));
        if (planner == QLatin1String("pitch"))
            return PlanPitches::runPitch(arguments.mid(1));
        if (planner == QLatin1String("countries"))
            return PlanPitches::runCountries(arguments.mid(1));
    } catch (const DbError& e) {
        std::fprintf(stderr, "error: %s\n", e.message().toLocal8Bit().constData());
        return 1;
    }
    std::fputs(Usage, stderr);
    return 2;
}

} // namespace PlanCommand
