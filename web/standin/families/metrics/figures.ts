// The learning figures the stand-in reports: made up, but the same for the
// same account and day every time, so the demo's charts hold still between
// visits and a period's totals always add up from its trend.

export interface DayFigures {
  date: string;
  resourcesSaved: number;
  insightsLearned: number;
  efficiency: number;
}

const DAY_MS = 86_400_000;

/** A small, stable hash (FNV-1a) of a text. */
function hash(text: string): number {
  let h = 0x811c9dc5;
  for (let i = 0; i < text.length; i += 1) {
    h ^= text.charCodeAt(i);
    h = Math.imul(h, 0x01000193);
  }
  return h >>> 0;
}

const round2 = (value: number) => Math.round(value * 100) / 100;

function dayFigures(userId: string, date: string, active: boolean): DayFigures {
  if (!active) return { date, resourcesSaved: 0, insightsLearned: 0, efficiency: 0 };
  const h = hash(`${userId}/${date}`);
  const resourcesSaved = h % 4;
  const insightsLearned = (h >>> 4) % 9;
  return { date, resourcesSaved, insightsLearned, efficiency: round2(insightsLearned / Math.max(1, resourcesSaved)) };
}

/** The days of a period ending on `selectedDate`, oldest first. */
export function periodDates(selectedDate: string, duration: number): string[] {
  const parsed = Date.parse(`${selectedDate}T00:00:00Z`);
  const end = Number.isNaN(parsed) ? Date.now() : parsed;
  return Array.from({ length: duration }, (_, i) => new Date(end - (duration - 1 - i) * DAY_MS).toISOString().slice(0, 10));
}

/** The metrics answer: today's figures, the period's summary and one trend entry per day. */
export function learningMetrics(userId: string, selectedDate: string, duration: number, active: boolean) {
  const trend = periodDates(selectedDate, duration).map((date) => dayFigures(userId, date, active));
  const efficiencies = trend.map((day) => day.efficiency);
  const sum = (pick: (day: DayFigures) => number) => trend.reduce((total, day) => total + pick(day), 0);
  return {
    today: trend[trend.length - 1],
    summary: {
      totalResourcesSaved: sum((day) => day.resourcesSaved),
      totalInsightsLearned: sum((day) => day.insightsLearned),
      averageEfficiency: round2(sum((day) => day.efficiency) / trend.length),
      bestEfficiency: Math.max(...efficiencies),
    },
    trend: trend.map(({ resourcesSaved, insightsLearned, efficiency }) => ({ resourcesSaved, insightsLearned, efficiency })),
  };
}
