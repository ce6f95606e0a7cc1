import { ServiceError } from '../../http';
import { bodyFields } from '../../guards';
import type { Route } from '../../router';
import type { AutoAnalysisScript } from './tables';

const FIELDS: readonly string[] = ['addedCount', 'autoAnalyzeIds', 'autoAnalyzeSkippedResourceIds', 'autoAnalyzeSkippedDueToQuota'];

/**
 * POST /__standin/auto-analyze {addedCount?, autoAnalyzeIds?, autoAnalyzeSkippedResourceIds?, autoAnalyzeSkippedDueToQuota?}
 * scripts what every later add-links reply says about automatic analysis, until the next script or reset; {} gives the defaults back.
 */
export const autoAnalysisRoutes: Route[] = [
  {
    method: 'POST',
    pattern: '/__standin/auto-analyze',
    access: 'open',
    handle(ctx) {
      const fields = bodyFields(ctx);
      const unknown = Object.keys(fields).filter((name) => !FIELDS.includes(name));
      if (unknown.length > 0) throw new ServiceError(400, `Not an auto-analysis field: ${unknown.join(', ')}`);
      ctx.db.autoAnalysisScript = fields as AutoAnalysisScript;
      return { status: 204 };
    },
  },
];
