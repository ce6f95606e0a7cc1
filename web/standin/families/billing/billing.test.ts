// @vitest-environment node
import { beforeEach, describe, expect, it } from 'vitest';
import { standinForTests } from '../../testStandin';

const running = standinForTests();
let token: string;

beforeEach(() => {
  token = running.standin.state.accounts.sessionFor('demo@brambleworth.test');
});

async function call(method: string, path: string, body?: unknown, headers: Record<string, string> = {}) {
  const answer = await fetch(`${running.standin.origin}${path}`, {
    method,
    headers: { Authorization: `Bearer ${token}`, ...(body === undefined ? {} : { 'Content-Type': 'application/json' }), ...headers },
    body: body === undefined ? undefined : JSON.stringify(body),
  });
  const type = answer.headers.get('content-type') ?? '';
  // eslint-disable-next-line @typescript-eslint/no-explicit-any
  const reply: any = type.includes('json') ? await answer.json() : await answer.text();
  return { status: answer.status, body: reply };
}

const status = async () => (await call('GET', '/api/v1/billing/subscription')).body.data;
const switchTo = (preset: string) => call('POST', '/__standin/billing/subscription', { email: 'demo@brambleworth.test', preset });

describe('the stand-in billing', () => {
  it('sells three plans and starts the demo learner on Hobby', async () => {
    const plans = (await call('GET', '/api/v1/billing/plans')).body;
    expect(plans.success).toBe(true);
    expect(plans.data.map((p: { name: string }) => p.name)).toEqual(['Hobby', 'Pro', 'Team']);
    expect(await status()).toMatchObject({ subscription: { priceId: 'price_hobby_monthly', plan: { name: 'Hobby' } }, usage: {} });
  });

  it('switches the subscription, and "none" answers without one', async () => {
    await switchTo('team-yearly');
    expect((await status()).subscription).toMatchObject({ priceId: 'price_team_yearly', userSeats: 5 });
    await switchTo('none');
    expect(await status()).not.toHaveProperty('subscription');
    expect((await switchTo('gold')).status).toBe(400);
  });

  it('moves the account to the plan it paid for at the provider\'s checkout page', async () => {
    const checkout = await call(
      'POST',
      '/api/v1/billing/checkout',
      { priceId: 'price_team_yearly', promoCode: '<b>HALF</b>', additionalUserCount: 2 },
      { Origin: 'http://localhost:9527' },
    );
    const url: string = checkout.body.data.url;
    expect(url.startsWith(`${running.standin.origin}/__standin/provider/checkout/`)).toBe(true);
    const page = (await call('GET', new URL(url).pathname)).body;
    expect(page).toContain('Team (yearly)');
    expect(page).toContain('&lt;b&gt;HALF&lt;/b&gt;');
    expect((await status()).subscription.plan.name).toBe('Hobby');

    const paid = (await call('POST', `${new URL(url).pathname}/pay`)).body;
    expect(paid).toContain('Payment complete');
    expect(paid).toContain('href="http://localhost:9527/upgrade"');
    expect((await status()).subscription).toMatchObject({ priceId: 'price_team_yearly', status: 'active', userSeats: 5 });
    const payments = (await call('GET', '/api/v1/billing/payments?limit=10&offset=0')).body.data;
    expect(payments).toEqual([expect.objectContaining({ amount: 499.9, description: 'Team (yearly)' })]);
  });

  it.each([
    [{ priceId: 'price_gold' }, 'Unknown price'],
    [{ priceId: 'price_pro_monthly', additionalUserCount: -1 }, 'The additional user count must be a whole number of at least 0'],
  ])('refuses the checkout %j', async (body, message) => {
    expect(await call('POST', '/api/v1/billing/checkout', body)).toEqual({ status: 400, body: { success: false, message } });
  });

  it('cancels a paid plan at the end of the period and answers the subscription', async () => {
    expect((await call('POST', '/api/v1/billing/cancel', { cancelAtPeriodEnd: true })).status).toBe(400);
    await switchTo('pro-monthly');
    const reply = await call('POST', '/api/v1/billing/cancel', { cancelAtPeriodEnd: true });
    expect(reply.body).toMatchObject({ status: 'cancel_at_period_end', plan: { name: 'Pro' } });
    expect((await status()).subscription.status).toBe('cancel_at_period_end');
  });

  it('changes plans and seats', async () => {
    await switchTo('pro-monthly');
    const toTeam = await call('POST', '/api/v1/billing/update', {
      basePriceId: 'price_team_monthly',
      additionalPriceId: 'price_team_seat_monthly',
      additionalUserCount: 1,
      updateMode: 'UPDATE_BASE_PLAN',
    });
    expect(toTeam.body).toMatchObject({ priceId: 'price_team_monthly', userSeats: 4 });
    const seats = {
      basePriceId: 'price_team_monthly',
      additionalPriceId: 'price_team_seat_monthly',
      additionalUserCount: 4,
      updateMode: 'UPDATE_USER_SEATS',
    };
    expect((await call('POST', '/api/v1/billing/update', { ...seats, additionalPriceId: 'price_other' })).status).toBe(400);
    expect((await call('POST', '/api/v1/billing/update', seats)).body).toMatchObject({ userSeats: 7 });
    const toPro = { basePriceId: 'price_pro_monthly', additionalPriceId: null, additionalUserCount: null, updateMode: 'UPDATE_BASE_PLAN' };
    expect((await call('POST', '/api/v1/billing/update', toPro)).body).toMatchObject({ plan: { name: 'Pro' }, userSeats: 1 });
  });

  it('shows the account\'s subscription in the billing portal', async () => {
    const address: string = (await call('POST', '/api/v1/billing/billingPortalSession')).body.data;
    expect((await call('GET', new URL(address).pathname)).body).toContain('Hobby, active, 1 seats');
    expect((await call('GET', '/__standin/provider/portal/bps_made_up')).status).toBe(404);
  });
});
