import { afterEach, describe, expect, it, vi } from 'vitest';
import { isProviderAddress, leaveForProvider } from './providerAddress';

const STANDIN = ['http://127.0.0.1:8787'];

describe('isProviderAddress', () => {
  it.each([
    ['https://checkout.stripe.com/c/pay/cs_1', [], true],
    ['https://billing.stripe.com/p/session/abc', [], true],
    ['http://127.0.0.1:8787/__standin/provider/checkout/cs_1', STANDIN, true],
    // the stand-in's origin only in the stand-in build, and only that origin
    ['http://127.0.0.1:8787/__standin/provider/checkout/cs_1', [], false],
    ['http://127.0.0.1:8788/checkout', STANDIN, false],
    ['http://localhost:8787/checkout', STANDIN, false],
    ['http://checkout.stripe.com/c/pay/cs_1', [], false],
    ['javascript:alert(1)', STANDIN, false],
    ['JavaScript:alert(1)', STANDIN, false],
    ['data:text/html,<script>alert(1)</script>', STANDIN, false],
    ['/checkout/cs_1', STANDIN, false],
    ['//evil.test/checkout', STANDIN, false],
    ['', STANDIN, false],
    [undefined, STANDIN, false],
    [null, STANDIN, false],
    [{ url: 'https://checkout.stripe.com' }, STANDIN, false],
  ])('%j with %j: %s', (address, origins, accepted) => {
    expect(isProviderAddress(address, origins)).toBe(accepted);
  });

  it('accepts the stand-in service in the stand-in build the tests run', () => {
    expect(isProviderAddress('http://127.0.0.1:8787/__standin/provider/portal/x')).toBe(true);
  });
});

describe('leaveForProvider', () => {
  afterEach(() => {
    delete window.__BRAMBLEWORTH__;
    vi.restoreAllMocks();
  });

  it("hands the address to the shell's opener rather than navigating the window, once", async () => {
    const invoke = vi.fn().mockResolvedValue(null);
    window.__BRAMBLEWORTH__ = { invoke };
    const assign = vi.fn();
    vi.spyOn(window, 'location', 'get').mockReturnValue({ ...window.location, assign });
    const address = 'https://checkout.stripe.com/c/pay/cs_shell';
    leaveForProvider(address, 'Failed to create checkout session');
    leaveForProvider(address, 'Failed to create checkout session');
    await vi.waitFor(() => expect(invoke).toHaveBeenCalledWith('opener:open_url', { url: address }));
    expect(invoke).toHaveBeenCalledTimes(1);
    expect(assign).not.toHaveBeenCalled();
  });
});
