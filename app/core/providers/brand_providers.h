#pragma once

#include "core/models/brand_config.h"
#include "core/models/public_tenant_context.h"
#include "core/providers/mobile_tenant_controller.h"
#include "framework/state/future_provider.h"
#include "framework/state/notifier_provider.h"
#include "framework/state/provider.h"

namespace tarvo {

// The signed-in user's company brand, reloaded on every sign-in and sign-out; nothing when nobody is
// signed in or the backend gives no readable brand.
extern const FutureProvider<std::optional<BrandConfig>> brandConfigProvider;

// The brand of the web address the app is served from; a desktop build has none.
extern const FutureProvider<PublicTenantContext> publicTenantContextProvider;
extern const Provider<std::optional<BrandConfig>> publicTenantBrandProvider;

// The remembered company of this installation and its brand.
extern const NotifierProvider<MobileTenantController> mobileTenantSelectionProvider;
extern const Provider<std::optional<BrandConfig>> mobileTenantBrandProvider;

// The brand in force: the loaded company brand, else the public address's, else the remembered one.
extern const Provider<std::optional<BrandConfig>> activeBrandProvider;

}  // namespace tarvo
